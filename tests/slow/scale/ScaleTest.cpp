#include <QProcess>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>

namespace {

// Where one control paints on its window's screenshot, in device pixels.
struct Painted {
    QString kind;  // "text": a label, whose box is the ink of its text; "mark": an
                   // option's indicator and caption; "box": a filled or framed rectangle
    QRect box;     // empty: paints nothing of its own
};

// "window control" -> what the probe measured at that display scale.
struct Measures : std::map<QString, Painted> {
    // "window control" -> the size in pixels of the picture a picture control draws from.
    std::map<QString, QSize> sources;
};

Measures Probe(const QString& scale)
{
    QProcess probe;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("QT_SCALE_FACTOR"), scale);
    probe.setProcessEnvironment(environment);
    probe.start(QStringLiteral(BRAWL_SCALE_PROBE), {});
    EXPECT_TRUE(probe.waitForFinished(60000)) << "scale " << scale.toStdString();
    EXPECT_EQ(probe.exitCode(), 0) << probe.readAllStandardError().toStdString();
    Measures measures;
    const QStringList lines = QString::fromUtf8(probe.readAllStandardOutput()).split(u'\n');
    for (const QString& line : lines) {
        const QStringList fields = line.split(u' ');
        if (fields.size() == 5 && fields[0] == u"source") {
            measures.sources[fields[1] + u' ' + fields[2]] =
                QSize(fields[3].toInt(), fields[4].toInt());
            continue;
        }
        if (fields.size() < 4)
            continue;
        Painted painted{fields[2], {}};
        if (fields.size() == 7)
            painted.box =
                QRect(fields[3].toInt(), fields[4].toInt(), fields[5].toInt(), fields[6].toInt());
        measures[fields[0] + u' ' + fields[1]] = painted;
    }
    return measures;
}

// The measures are costly (a screenshot per control), so each scale is probed once. The scale
// is taken by value: the measures outlive any argument.
const Measures& At(double scale)
{
    static std::map<double, Measures> probed;
    auto found = probed.find(scale);
    if (found == probed.end())
        found = probed.emplace(scale, Probe(QString::number(scale))).first;
    return found->second;
}

std::string Show(const QRect& box)
{
    return QStringLiteral("%1,%2 %3x%4")
        .arg(box.x())
        .arg(box.y())
        .arg(box.width())
        .arg(box.height())
        .toStdString();
}

// The largest distance between the edges of `box` and those of `design` scaled by `scale`.
double EdgeError(const QRect& box, const QRect& design, double scale)
{
    const double edges[][2] = {
        {double(box.left()), design.left() * scale},
        {double(box.top()), design.top() * scale},
        {double(box.right() + 1), (design.right() + 1) * scale},
        {double(box.bottom() + 1), (design.bottom() + 1) * scale},
    };
    double worst = 0;
    for (const auto& edge : edges)
        worst = std::max(worst, std::abs(edge[0] - edge[1]));
    return worst;
}

TEST(DisplayScale, AtTwiceTheScaleEveryControlPaintsExactlyTwiceItsRectangle)
{
    const Measures& one = At(1);
    const Measures& two = At(2);
    ASSERT_GT(one.size(), 50u);
    ASSERT_EQ(one.size(), two.size());
    for (const auto& [control, at1] : one) {
        const Painted& at2 = two.at(control);
        ASSERT_EQ(at1.box.isEmpty(), at2.box.isEmpty()) << control.toStdString();
        if (at1.kind != u"box" || at1.box.isEmpty())
            continue;
        EXPECT_EQ(at2.box, QRect(at1.box.topLeft() * 2, at1.box.size() * 2))
            << control.toStdString() << ": " << Show(at1.box) << " at 1, " << Show(at2.box)
            << " at 2";
    }
}

TEST(DisplayScale, AtTwiceTheScaleTheReadoutsDrawFromTheDigitsDrawnAtTwiceTheSize)
{
    const Measures& one = At(1);
    const Measures& two = At(2);
    int digits = 0;
    for (const auto& [control, source] : one.sources) {
        if (source != QSize(50, 75))
            continue;  // a portrait or the placeholder: one size only
        ++digits;
        EXPECT_EQ(two.sources.at(control), QSize(100, 150)) << control.toStdString();
    }
    // The clock's three digits and both hit-point readouts' three.
    EXPECT_EQ(digits, 9);
}

TEST(DisplayScale, AtTwiceTheScaleTextIsTwiceAsTallAndStaysInPlace)
{
    const Measures& one = At(1);
    const Measures& two = At(2);
    int labels = 0;
    for (const auto& [control, at1] : one) {
        if (at1.kind != u"text" || at1.box.isEmpty())
            continue;
        ++labels;
        const QRect& at2 = two.at(control).box;
        // Glyphs are drawn afresh at each size and their outlines snapped to whole pixels, so
        // the ink may grow or shrink by a pixel and a half of scale 1 against the exact double.
        EXPECT_NEAR(at2.height(), 2 * at1.box.height(), 3)
            << control.toStdString() << ": " << Show(at1.box) << " at 1, " << Show(at2) << " at 2";
        EXPECT_LE(EdgeError(at2, at1.box, 2), 3)
            << control.toStdString() << ": " << Show(at1.box) << " at 1, " << Show(at2) << " at 2";
    }
    EXPECT_GE(labels, 20);
}

TEST(DisplayScale, AtFractionalScalesNothingClipsOrOverlapsThatDoesNotAtOne)
{
    const Measures& one = At(1);
    for (const double scale : {1.25, 1.5}) {
        const Measures& at = At(scale);
        ASSERT_EQ(at.size(), one.size()) << scale;
        for (const auto& [control, at1] : one) {
            const QRect& box = at.at(control).box;
            ASSERT_EQ(box.isEmpty(), at1.box.isEmpty()) << control.toStdString() << " at " << scale;
            // A clipped or re-wrapped text, or a control drawn off its place, moves an edge of
            // what it paints by more than a rounded pixel.
            EXPECT_LE(EdgeError(box, at1.box, scale), scale + 1.0)
                << control.toStdString() << " at " << scale << ": " << Show(at1.box) << " at 1, "
                << Show(box);
        }
        // Two controls whose paint overlaps by more than a rounded edge pixel must overlap at 1.
        for (auto a = one.begin(); a != one.end(); ++a) {
            for (auto b = std::next(a); b != one.end(); ++b) {
                if (a->first.section(u' ', 0, 0) != b->first.section(u' ', 0, 0))
                    continue;
                const QRect overlap = at.at(a->first).box & at.at(b->first).box;
                if (overlap.width() > 1 && overlap.height() > 1) {
                    EXPECT_TRUE(a->second.box.intersects(b->second.box))
                        << a->first.toStdString() << " and " << b->first.toStdString()
                        << " overlap at " << scale << " only";
                }
            }
        }
    }
}

}  // namespace
