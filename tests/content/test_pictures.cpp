// Every picture is drawn at its size and depth, and the embedded copies are
// the ones the drawing code makes.

#include <QGuiApplication>
#include <QTest>

#include "content/fonts/fonts.h"
#include "content/pictures/pictures.h"
#include "screens/question_layout.h"

using namespace qorvanel;

Q_DECLARE_METATYPE(qorvanel::Asset)

namespace {

// The columns and rows that hold any ink (a pixel unlike the corner's).
QRect inkBounds(const QImage &image)
{
    const QRgb background = image.pixel(0, 0);
    QRect bounds;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if (image.pixel(x, y) != background)
                bounds |= QRect(x, y, 1, 1);
    return bounds;
}

} // namespace

class TestPictures : public QObject {
    Q_OBJECT
private slots:
    void sizeAndDepth_data()
    {
        QTest::addColumn<Asset>("asset");
        QTest::addColumn<int>("colours");
        QTest::newRow("program icon") << Asset::ProgramIcon << 16;
        QTest::newRow("skip arrow") << Asset::SkipArrow << 16;
        QTest::newRow("main picture") << Asset::MainPicture << 256;
        QTest::newRow("information picture") << Asset::InformationPicture << 256;
        QTest::newRow("distribution chart") << Asset::DistributionChart << 2;
        for (Asset f : {Asset::Figure27, Asset::Figure32, Asset::Figure33, Asset::Figure36, Asset::Figure47,
                        Asset::Figure84})
            QTest::newRow(qPrintable(assetName(f))) << f << 2;
    }
    void sizeAndDepth()
    {
        QFETCH(Asset, asset);
        QFETCH(int, colours);
        const QImage drawn = drawAsset(asset);
        QCOMPARE(drawn.size(), assetSize(asset));
        if (colours == 2)
            QCOMPARE(drawn.format(), QImage::Format_Mono);
        else
            QVERIFY(drawn.colorCount() > 0 && drawn.colorCount() <= colours);
        const QImage embedded(assetResourcePath(asset));
        QCOMPARE(embedded.size(), drawn.size());
        QCOMPARE(embedded.convertToFormat(QImage::Format_RGB32), drawn.convertToFormat(QImage::Format_RGB32));
    }

    void figuresFitTheirBoxes_data()
    {
        QTest::addColumn<Asset>("figure");
        for (Asset f : {Asset::Figure27, Asset::Figure32, Asset::Figure33, Asset::Figure36, Asset::Figure47,
                        Asset::Figure84})
            QTest::newRow(qPrintable(assetName(f))) << f;
    }
    void figuresFitTheirBoxes()
    {
        // The box shows the figure from its corner and clips the rest: all
        // the ink must lie where the person can see it.
        QFETCH(Asset, figure);
        const TwipsRect box = question_layout::figureBox(figure);
        const QRect visible(0, 0, box.width / TwipsPerPixel - 2, box.height / TwipsPerPixel - 2);
        const QRect ink = inkBounds(drawAsset(figure).convertToFormat(QImage::Format_RGB32));
        QVERIFY(!ink.isEmpty());
        QVERIFY2(visible.contains(ink), qPrintable(QStringLiteral("ink %1,%2 %3x%4 outside %5x%6")
                                                       .arg(ink.x()).arg(ink.y()).arg(ink.width())
                                                       .arg(ink.height()).arg(visible.width()).arg(visible.height())));
    }

    void informationPictureShowsItsLeftPart()
    {
        // Only the left 215 columns show in the information screen's box;
        // the picture must not be blank there.
        const QImage info = drawAsset(Asset::InformationPicture).convertToFormat(QImage::Format_RGB32);
        QVERIFY(!inkBounds(info.copy(0, 0, 215, 200)).isEmpty());
    }
};

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    qorvanel::ignoreMachineFontConfiguration();
    QGuiApplication app(argc, argv);
    qorvanel::registerFonts(qorvanel::FontSet::Pictures);
    TestPictures tc;
    return QTest::qExec(&tc, argc, argv);
}
#include "test_pictures.moc"
