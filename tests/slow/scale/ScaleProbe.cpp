// Shows the three windows in a fixed state at whatever display scale the environment sets
// (QT_SCALE_FACTOR) and prints, for every control, the rectangle of device pixels it paints
// on the window's screenshot: the bounding box of the pixels that change when the control
// alone is hidden. One line per control: "window control kind x y width height", or "window
// control kind -" for a control that paints nothing that differs from what lies beneath (kind:
// see KindOf). With a folder argument it also saves each window's screenshot there as
// <window>.png.
#include "tests/support/battle/ScriptedRandom.h"
#include "tests/support/screen/Choosing.h"
#include "ui/screen/controls/Chooser.h"
#include "ui/screen/controls/Picture.h"
#include "ui/screen/desktop/MessageBox.h"
#include "ui/screen/program/Application.h"
#include "ui/windows/FrmBattle.h"
#include "ui/windows/FrmProfile.h"
#include "ui/windows/frmSplash.h"

#include <QApplication>
#include <QDir>
#include <QImage>
#include <QPushButton>
#include <QTest>
#include <QTextStream>

#include <cstdio>
#include <memory>

namespace {

QImage Shot(QWidget& window)
{
    return window.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The bounding box of the pixels in which the two screenshots differ.
QRect Difference(const QImage& a, const QImage& b)
{
    QRect box;
    for (int y = 0; y < a.height(); ++y) {
        const auto* lineA = reinterpret_cast<const QRgb*>(a.constScanLine(y));
        const auto* lineB = reinterpret_cast<const QRgb*>(b.constScanLine(y));
        for (int x = 0; x < a.width(); ++x) {
            if (lineA[x] != lineB[x])
                box |= QRect(x, y, 1, 1);
        }
    }
    return box;
}

// What a control paints on these windows: "text" for a label, the ink of its text; "mark" for
// an option button, its round indicator and caption on its window's black; "box" for the rest,
// which fill or frame their rectangle.
const char* KindOf(const QWidget& control)
{
    if (control.inherits("QLabel"))
        return "text";
    return control.inherits("QRadioButton") ? "mark" : "box";
}

void Measure(const char* name, QWidget& window, const QString& folder, QTextStream& out)
{
    const QImage whole = Shot(window);
    if (!folder.isEmpty())
        whole.save(QDir(folder).filePath(QString::fromLatin1(name) + QStringLiteral(".png")));
    for (QWidget* control : window.findChildren<QWidget*>()) {
        const QString controlName = control->objectName();
        if (controlName.isEmpty() || controlName.startsWith(u"qt_") || control->isHidden())
            continue;
        control->hide();
        const QRect box = Difference(whole, Shot(window));
        control->show();
        if (const auto* picture = qobject_cast<const brawl::Picture*>(control)) {
            out << "source " << name << ' ' << controlName << ' ' << picture->Pixmap().width()
                << ' ' << picture->Pixmap().height() << '\n';
        }
        out << name << ' ' << controlName << ' ' << KindOf(*control);
        if (box.isEmpty())
            out << " -\n";
        else
            out << ' ' << box.x() << ' ' << box.y() << ' ' << box.width() << ' ' << box.height()
                << '\n';
    }
}

}  // namespace

int main(int argc, char** argv)
{
    brawl::Application app(argc, argv);
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    brawl::MessageBox::SetPresenter([](QWidget*, const QString&) {});
    QTextStream out(stdout);

    // A fight under way: both fighters chosen (one with a portrait), START, one move each.
    auto battle = std::make_unique<brawl::FrmBattle>(std::make_unique<brawl::ScriptedRandom>(0.5f));
    battle->Show();
    if (!brawl::ChooseFromList(battle->Control<brawl::Chooser>("CmbChar01"),
                               QStringLiteral("Velmira")) ||
        !brawl::ChooseFromList(battle->Control<brawl::Chooser>("CmbChar02"),
                               QStringLiteral("QZ7R")))
        return 1;
    battle->Control<QPushButton>("CmdStart").click();
    QTest::keyClick(battle->windowHandle(), Qt::Key_1);
    QTest::keyClick(battle->windowHandle(), Qt::Key_3, Qt::KeypadModifier);
    Measure("battle", *battle, folder, out);

    auto profile = std::make_unique<brawl::FrmProfile>();
    profile->Show();
    if (!brawl::ChooseFromList(profile->Control<brawl::Chooser>("CmbChar"),
                               QStringLiteral("Velmira")))
        return 1;
    Measure("profile", *profile, folder, out);

    auto splash = std::make_unique<brawl::frmSplash>();
    splash->Show();
    Measure("splash", *splash, folder, out);
    return 0;
}
