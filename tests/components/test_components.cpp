// The display components and the label wrapping, on real widgets.

#include <QApplication>
#include <QTemporaryDir>
#include <QtMath>
#include <QTest>

#include "components/label_3d.h"
#include "components/led_display.h"
#include "components/nifto_meter.h"
#include "components/picture_box.h"
#include "components/text_wrap.h"
#include "screens/units.h"
#include "tests/support/harness.h"

using namespace qorvanel;

namespace {

QImage render(QWidget &w)
{
    // Polishing applies the style and font before painting, as showing the widget would; these
    // widgets are never shown.
    w.ensurePolished();
    QImage image(w.size(), QImage::Format_RGB32);
    w.render(&image);
    return image;
}

// Pixels of about this colour (antialiased text blends at its edges).
int countColour(const QImage &image, QRect area, QColor colour)
{
    int n = 0;
    // QRect's bottom() and right() are the last pixels inside the area, hence <= in both loops.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x) {
            const QColor c(image.pixel(x, y));
            // The three channel differences are summed, and the comparison adds 0 or 1. Against
            // red (255, 0, 0), (230, 20, 20) differs by 65 and counts; (200, 20, 20) differs by 95
            // and does not.
            n += qAbs(c.red() - colour.red()) + qAbs(c.green() - colour.green()) + qAbs(c.blue() - colour.blue()) < 90;
        }
    return n;
}

// A picture and its variants for finer screens, each told apart by its
// colour; the 2x one is a checkerboard of single pixels, which no
// enlargement of a coarser picture can give.
class PictureSet {
public:
    // Both sides are even, so the 1.5x variant has whole pixels: 9 by 6.
    static constexpr QSize Size{6, 4};

    PictureSet()
    {
        save(QStringLiteral("picture.png"), Size, Qt::red);
        save(QStringLiteral("picture@1.5x.png"), Size * 3 / 2, Qt::blue);
        QImage fine(Size * 2, QImage::Format_RGB32);
        for (int y = 0; y < fine.height(); ++y)
            for (int x = 0; x < fine.width(); ++x)
                fine.setPixel(x, y, (x + y) % 2 ? qRgb(0, 128, 0) : qRgb(255, 255, 0));
        QVERIFY(fine.save(path(QStringLiteral("picture@2x.png"))));
        // This one has no 1.5x variant and plain.png has none at all, for the cases where the
        // exact ratio is missing.
        save(QStringLiteral("only2x.png"), Size, Qt::red);
        save(QStringLiteral("only2x@2x.png"), Size * 2, Qt::green);
        save(QStringLiteral("plain.png"), Size, Qt::red);
    }

    QString path(const QString &name) const { return m_dir.filePath(name); }

private:
    void save(const QString &name, QSize size, QColor colour)
    {
        QImage image(size, QImage::Format_RGB32);
        image.fill(colour);
        // On failure QVERIFY returns from this function only: the test is marked failed, but the
        // constructor goes on to the next picture.
        QVERIFY(image.save(path(name)));
    }

    // The directory and its files go when the set is destroyed, so a test keeps its PictureSet
    // alive while it loads from it.
    QTemporaryDir m_dir;
};

// A widget painted onto an image of `ratio` device pixels a pixel, as the
// window system paints it on a screen of that ratio.
QImage renderAt(QWidget &w, qreal ratio)
{
    w.ensurePolished();
    QImage image(w.size() * ratio, QImage::Format_RGB32);
    // Set before painting, so that the painter scales logical coordinates: a 10 by 8 widget at 1.5
    // fills 15 by 12 device pixels.
    image.setDevicePixelRatio(ratio);
    // A new QImage holds undefined pixels; the fill makes whatever the widget leaves unpainted
    // predictable.
    image.fill(Qt::black);
    w.render(&image);
    return image;
}

} // namespace

class TestComponents : public QObject {
    Q_OBJECT
private slots:
    void ledCells_data()
    {
        QTest::addColumn<int>("number");
        QTest::addColumn<QList<int>>("cells");
        // Cells are tens then units, -1 for a dark one. A leading zero stays dark, as in 7, while
        // the units zero of 60 and 90 is lit.
        QTest::newRow("0 lights nothing") << 0 << QList<int>{-1, -1};
        QTest::newRow("7: right cell only") << 7 << QList<int>{-1, 7};
        QTest::newRow("45") << 45 << QList<int>{4, 5};
        QTest::newRow("60") << 60 << QList<int>{6, 0};
        QTest::newRow("90") << 90 << QList<int>{9, 0};
    }
    void ledCells()
    {
        QFETCH(int, number);
        QFETCH(QList<int>, cells);
        LedDisplay d;
        d.setNumber(number);
        QCOMPARE(d.cells(), cells);
    }

    void ledDrawsLitAndUnlitSegments()
    {
        LedDisplay d;
        d.resize(82, 65);
        LedDisplay::Settings s;
        s.textColor = Qt::red;
        s.unlitSegments = true;
        d.setSettings(s);
        d.setNumber(0);
        const QImage dark = render(d);
        // Zero lights no segment, so full red must be absent even with the unlit segments drawn.
        QCOMPARE(countColour(dark, dark.rect(), Qt::red), 0); // nothing lit
        int dim = 0;
        for (int y = 0; y < dark.height(); ++y)
            for (int x = 0; x < dark.width(); ++x)
                dim += QColor(dark.pixel(x, y)).red() > 30;
        // The threshold of 30 separates dim red from the black background; together with the count
        // above it shows the segments are there but not lit.
        QVERIFY(dim > 200); // the unlit segments are drawn, dimly
        d.setNumber(8);
        const QImage eight = render(d);
        // The 82 pixels hold two cells of 41: columns 41 to 81 are the units, where the 8 must
        // light. The left check stops at column 37, clear of the border between cells.
        QVERIFY(countColour(eight, {41, 0, 41, 65}, Qt::red) > 150);
        QCOMPARE(countColour(eight, {0, 0, 38, 65}, Qt::red), 0);
        s.unlitSegments = false;
        d.setSettings(s);
        d.setNumber(0);
        const QImage none = render(d);
        // With unlit segments off, a zero must leave the whole widget black, so every pixel is
        // compared instead of a count.
        QCOMPARE(none.copy(), [&] { QImage black(none.size(), none.format()); black.fill(Qt::black); return black; }());
    }

    void meterFollowsTheIntegerFormula()
    {
        NiftoMeter m;
        m.resize(233, 25);
        for (int k = 0; k <= 90; ++k) {
            m.setCompletedItems(k);
            // Integer division cuts the fraction off: 89 * 100 / 90 is 98, so 100% appears only at
            // 90 of 90.
            QCOMPARE(m.percent(), k * 100 / 90);
            QCOMPARE(m.text(), QStringLiteral("%1%").arg(k * 100 / 90));
            // Multiplied before dividing; the other way round k / 90 would be 0 for every k below
            // 90.
            QCOMPARE(m.filledWidth(), k * m.innerArea().width() / 90);
        }
        // Written-out results, so the check does not rest only on the formula repeated in the
        // loop.
        m.setCompletedItems(45);
        QCOMPARE(m.text(), QStringLiteral("50%"));
        m.setCompletedItems(89);
        QCOMPARE(m.text(), QStringLiteral("98%"));
    }

    void meterTextIsTwoColouredAcrossTheBoundary()
    {
        NiftoMeter m;
        m.setFont(qFont(FontSpec{}));
        m.resize(233, 25);
        m.setCompletedItems(45); // half: the boundary runs through the centred text
        const QImage image = render(m);
        const QRect inner = m.innerArea();
        // The first column not filled. leftHalf ends just before it and rightHalf starts on it, so
        // neither strip mixes the two backgrounds.
        const int boundary = inner.left() + m.filledWidth();
        const QRect leftHalf(boundary - 20, inner.top(), 20, inner.height());
        const QRect rightHalf(boundary, inner.top(), 20, inner.height());
        // Text strokes cover few pixels of a strip and its background many, hence the low
        // threshold for one colour and the high one for the other.
        QVERIFY(countColour(image, leftHalf, Qt::white) > 5);  // white text over red
        QVERIFY(countColour(image, leftHalf, Qt::red) > 100);
        QVERIFY(countColour(image, rightHalf, Qt::red) > 5);   // red text over white
        QVERIFY(countColour(image, rightHalf, Qt::white) > 100);
    }

    void panelStylesDiffer()
    {
        Label3D l;
        l.resize(120, 40);
        l.setBackground(QColor(192, 192, 192));
        l.setStyleValue(3);
        const QImage raised = render(l);
        l.setStyleValue(4);
        const QImage sunken = render(l);
        l.setStyleValue(0);
        const QImage flat = render(l);
        QVERIFY(raised != sunken);
        QVERIFY(raised != flat && sunken != flat);
        // The light edge tells the two styles apart: style 3 has it at the top left corner, style
        // 4 at the bottom right, which is (119, 39) in a 120 by 40 label.
        QCOMPARE(QColor(raised.pixel(0, 0)), QColor(Qt::white));
        QCOMPARE(QColor(sunken.pixel(119, 39)), QColor(Qt::white));
    }

    void pictureVariantFollowsTheRatio_data()
    {
        QTest::addColumn<QString>("file");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("variant");
        QTest::addColumn<qreal>("variantRatio");
        // The rows hold one rule: the coarsest variant at least as fine as the ratio, or the
        // finest there is when none reaches it. So 1.25 takes 1.5x, and 3 takes 2x.
        QTest::newRow("1x: the file itself") << "picture.png" << 1.0 << "picture.png" << 1.0;
        QTest::newRow("below 1: the file itself") << "picture.png" << 0.5 << "picture.png" << 1.0;
        QTest::newRow("1.25: the next finer") << "picture.png" << 1.25 << "picture@1.5x.png" << 1.5;
        QTest::newRow("1.5") << "picture.png" << 1.5 << "picture@1.5x.png" << 1.5;
        QTest::newRow("1.75: the next finer") << "picture.png" << 1.75 << "picture@2x.png" << 2.0;
        QTest::newRow("2") << "picture.png" << 2.0 << "picture@2x.png" << 2.0;
        QTest::newRow("3: the finest there is") << "picture.png" << 3.0 << "picture@2x.png" << 2.0;
        QTest::newRow("1.5 without a 1.5x: the 2x") << "only2x.png" << 1.5 << "only2x@2x.png" << 2.0;
        QTest::newRow("no variants: the file itself") << "plain.png" << 2.0 << "plain.png" << 1.0;
    }
    void pictureVariantFollowsTheRatio()
    {
        QFETCH(QString, file);
        QFETCH(qreal, ratio);
        QFETCH(QString, variant);
        QFETCH(qreal, variantRatio);
        const PictureSet set;
        const PictureVariant chosen = pictureVariant(set.path(file), ratio);
        QCOMPARE(chosen.file, set.path(variant));
        QCOMPARE(chosen.ratio, variantRatio);
        // Loaded, it paints at the size of the 1x picture.
        const QPixmap loaded = loadPicture(set.path(file), ratio);
        QCOMPARE(loaded.devicePixelRatio(), variantRatio);
        // The 2x file has 12 by 8 pixels; divided by its ratio of 2 that is 6 by 4 again, so a
        // finer variant never changes the layout.
        QCOMPARE(loaded.deviceIndependentSize(), QSizeF(PictureSet::Size));
    }

    void pictureBoxShowsTheVariantForItsRatio_data()
    {
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<QString>("variant");
        QTest::newRow("1x") << 1.0 << "picture.png";
        QTest::newRow("1.5x") << 1.5 << "picture@1.5x.png";
        QTest::newRow("2x") << 2.0 << "picture@2x.png";
    }
    void pictureBoxShowsTheVariantForItsRatio()
    {
        QFETCH(qreal, ratio);
        QFETCH(QString, variant);
        const PictureSet set;
        PictureBox box;
        box.resize(PictureSet::Size + QSize(4, 4)); // the picture and a margin of background
        box.setBackground(Qt::white);
        box.setPictureFile(set.path(QStringLiteral("picture.png")));
        const QImage shown = renderAt(box, ratio).convertToFormat(QImage::Format_RGB32);
        QImage expected = QImage(set.path(variant)).convertToFormat(QImage::Format_RGB32);
        // Comparing images compares their ratios too, and the copy taken from `shown` keeps the
        // ratio it was painted at.
        expected.setDevicePixelRatio(ratio);
        // The variant, pixel for pixel, from the client area's corner (one
        // frame pixel in: `ratio` device pixels, rounded up).
        const int corner = qCeil(ratio);
        // At 1.5 the corner is at 2, so 9 by 6 pixels are taken from (2, 2). Exact equality fails
        // if the picture is scaled or shifted by even one pixel.
        QCOMPARE(shown.copy(QRect(QPoint(corner, corner), expected.size())), expected);
        QCOMPARE(box.picture().devicePixelRatio(), ratio);
        // Painted again at another ratio, it takes that ratio's variant.
        renderAt(box, ratio == 2 ? 1.0 : 2.0);
        // The ratio 2 case goes back to 1 and the others go up to 2, so each case has to change
        // its variant.
        QCOMPARE(box.picture().devicePixelRatio(), ratio == 2 ? 1.0 : 2.0);
    }

    void wrapping_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("widthInChars");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("breaks at blanks") << "aaa bbb ccc" << 7 << QStringList{"aaa bbb", "ccc"};
        // Of the ten blanks four fill the first line and five stand on the second; one is in
        // neither, swallowed like the blank at the break in the row above.
        QTest::newRow("a run of blanks pushes text down")
            << "ab" + QString(10, ' ') + "cd" << 6 << QStringList{"ab    ", "     ", "cd"};
        QTest::newRow("a long word is broken") << "abcdefghij" << 4 << QStringList{"abcd", "efgh", "ij"};
        // Empty text still gives one line, an empty one, not an empty list.
        QTest::newRow("empty") << "" << 4 << QStringList{""};
    }
    void wrapping()
    {
        QFETCH(QString, text);
        QFETCH(int, widthInChars);
        QFETCH(QStringList, lines);
        QFont mono(QStringLiteral("Liberation Mono"));
        mono.setStyleHint(QFont::Monospace);
        mono.setPixelSize(12);
        const QFontMetrics m(mono);
        // The widths are given in characters, which holds only if a blank is as wide as a letter.
        // A proportional substitute font would break elsewhere, so the case is skipped.
        if (m.horizontalAdvance('a') != m.horizontalAdvance(' '))
            QSKIP("no fixed-pitch face on this machine");
        const WrappedText w = wrapText(text, m, m.horizontalAdvance(QString(widthInChars, 'a')));
        QCOMPARE(w.lines, lines);
    }
};

QORVANEL_TEST_MAIN(TestComponents)
#include "test_components.moc"
