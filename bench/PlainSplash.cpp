// The floor of the game's start-up: a plain Qt Widgets program that draws the game's splash
// window pixel for pixel (the driver checks that it does) and does nothing else. It registers
// the four bundled faces the splash shows, read in place from its own resources, lays out the
// same labels in the same frame and paints the same raised edge, with Qt's own classes and
// no code of the game's. Built with the same compiler flags as the game.
#include <QApplication>
#include <qdrawutil.h>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QResource>
#include <QScreen>
#include <QWidget>

namespace {

// The classic colour scheme's edge colours, as the game's style gives them.
const QColor Face(0xC0, 0xC0, 0xC0);
const QColor Highlight(0xFF, 0xFF, 0xFF);
const QColor Light(0xDF, 0xDF, 0xDF);
const QColor Shadow(0x80, 0x80, 0x80);
const QColor DarkShadow(0x00, 0x00, 0x00);

constexpr int Border = 3;  // the raised dialog edge around the client area

// The window: a raised dialog edge around a black client area.
class Window : public QWidget {
protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        QPalette edges;
        edges.setColor(QPalette::Light, Highlight);
        edges.setColor(QPalette::Midlight, Light);
        edges.setColor(QPalette::Dark, Shadow);
        edges.setColor(QPalette::Shadow, DarkShadow);
        edges.setColor(QPalette::Button, Face);
        qDrawWinPanel(&painter, rect(), edges, false);
        painter.setPen(Face);
        painter.drawRect(rect().adjusted(2, 2, -3, -3));
    }
};

// The black panel that holds the labels, inside an etched edge.
class Panel : public QWidget {
public:
    explicit Panel(QWidget* parent)
        : QWidget(parent)
    {
        setAttribute(Qt::WA_OpaquePaintEvent);
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.fillRect(rect(), Qt::black);
        const QRectF dark = QRectF(rect()).adjusted(0.5, 0.5, -1.5, -1.5);
        painter.setPen(QPen(Shadow, 1.0));
        painter.drawRect(dark);
        painter.setPen(QPen(Highlight, 1.0));
        painter.drawRect(dark.translated(1, 1));
    }
};

struct Text {
    const char* text;
    int x, y, width, height;  // in the panel; a width of 0 sizes the label to its text
    const char* family;
    int pixels;
    bool bold, italic;
    QRgb colour;
    Qt::Alignment align;
};

// The splash's labels from back to front: a label made later lies in front.
// clang-format off
const Text Texts[] = {
    {"Zorbilex\u2122 Presents...", 16, 16, 0, 0, "Liberation Sans Narrow", 24, true, true,
     0xFF00FF, Qt::AlignLeft},
    {"brawlQuasar", 8, 32, 0, 0, "Liberation Sans", 64, true, true, 0x0000FF, Qt::AlignLeft},
    {"For Windows!", 328, 96, 0, 0, "Liberation Sans", 21, true, false, 0xFF0000,
     Qt::AlignRight},
    {"Version 0.7a", 368, 72, 0, 0, "Liberation Sans", 16, true, false, 0x0000FF,
     Qt::AlignRight},
    {" WARNING: ZORBILEX, Ltd., IS NOT RESPONSIBLE FOR BRAIN DAMAGE CAUSED BY THIS PRODUCT",
     16, 136, 457, 45, "Liberation Sans", 15, false, false, 0x00FF00, Qt::AlignHCenter},
    {"Copyright (C) 2026 Zorbilex, Ltd.", 304, 8, 161, 17, "Liberation Sans", 11, false, false,
     0xFFFF00, Qt::AlignLeft},
    {"Some of the characters in this game belong to other companies.\n"
     "Others are used by permission of their creators.\nSee the README for details.",
     16, 192, 441, 49, "Liberation Sans", 12, true, true, 0xFF0000, Qt::AlignHCenter},
    {"NOTE 2: This is a BETA version.  Not all attack names are final, and not all profiles "
     "are completed.  This is mostly provided to allow you guys to play around with it.  There "
     "is also as of yet NO README.TXT, so don't bother looking for it.",
     16, 240, 441, 65, "Liberation Sans", 12, true, true, 0xFF0000, Qt::AlignHCenter},
};
// clang-format on

constexpr const char* Faces[] = {
    ":/fonts/LiberationSans-Regular.ttf",
    ":/fonts/LiberationSans-Bold.ttf",
    ":/fonts/LiberationSans-BoldItalic.ttf",
    ":/fonts/LiberationSansNarrow-BoldItalic.ttf",
};

// Registers a face straight from the executable's resource data, without a copy.
void AddFace(const char* path)
{
    const QResource resource(QString::fromLatin1(path));
    const QByteArray data =
        resource.compressionAlgorithm() == QResource::NoCompression
            ? QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()),
                                      static_cast<qsizetype>(resource.size()))
            : resource.uncompressedData();
    QFontDatabase::addApplicationFontFromData(data);
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication app(argc, argv);
    for (const char* face : Faces)
        AddFace(face);
    Window window;
    window.setWindowFlags(Qt::Window | Qt::FramelessWindowHint);
    window.setFixedSize(498, 335);
    auto* panel = new Panel(&window);
    panel->setGeometry(Border + 8, Border + 8, 472, 310);
    for (const Text& t : Texts) {
        auto* label = new QLabel(panel);
        QFont font(QString::fromLatin1(t.family));
        font.setPixelSize(t.pixels);
        font.setBold(t.bold);
        font.setItalic(t.italic);
        label->setFont(font);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(t.align | Qt::AlignTop);
        label->setWordWrap(t.width > 0);
        QPalette colours = label->palette();
        colours.setColor(QPalette::WindowText, QColor::fromRgb(t.colour));
        label->setPalette(colours);
        const QString text = QString::fromUtf8(t.text);
        label->setText(text);
        const QSize size =
            t.width > 0 ? QSize(t.width, t.height) : label->fontMetrics().size(0, text);
        label->setGeometry(t.x, t.y, size.width(), size.height());
    }
    QRect frame = window.rect();
    frame.moveCenter(QGuiApplication::primaryScreen()->availableGeometry().center());
    window.move(frame.topLeft());
    window.show();
    return QApplication::exec();
}
