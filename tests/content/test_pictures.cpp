// Every picture is drawn at its size and depth, and the embedded copies are
// the ones the drawing code makes.

#include <QCryptographicHash>
#include <QGuiApplication>
#include <QTest>

#include <algorithm>
#include <limits>

#include "components/picture_box.h"
#include "content/fonts/fonts.h"
#include "content/pictures/pictures.h"
#include "screens/question_layout.h"
#include "tests/support/harness.h"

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

// A picture's pixels as red, green and blue bytes, row by row, whatever its
// depth, for hashing.
QByteArray pixelHash(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    QCryptographicHash hash(QCryptographicHash::Sha256);
    for (int y = 0; y < rgb.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(rgb.constScanLine(y));
        for (int x = 0; x < rgb.width(); ++x) {
            const char bytes[3] = {char(qRed(line[x])), char(qGreen(line[x])), char(qBlue(line[x]))};
            hash.addData(QByteArrayView(bytes, 3));
        }
    }
    return hash.result().toHex();
}

// The aligned 2 x 2 blocks of a picture that are not of one colour. An
// enlargement of a coarser picture, pixel by pixel, has none.
int mixedBlocks(const QImage &image)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    int mixed = 0;
    for (int y = 0; y + 1 < rgb.height(); y += 2)
        for (int x = 0; x + 1 < rgb.width(); x += 2) {
            const QRgb c = rgb.pixel(x, y);
            mixed += rgb.pixel(x + 1, y) != c || rgb.pixel(x, y + 1) != c || rgb.pixel(x + 1, y + 1) != c;
        }
    return mixed;
}

// Changes between neighbouring pixels, across a column boundary and across
// a row boundary, at each place of a period of `period` columns and rows:
// the fewest of those counts, and all of them together. A picture enlarged
// pixel by pixel 2 times repeats every other column and row, 1.5 times one
// column and one row in three, so at one place of the period (2 or 3) it
// has no change at all; one drawn at its own pixels has changes at every
// place.
struct Changes {
    qint64 fewest = 0;
    qint64 all = 0;
};

Changes changesByPlace(const QImage &image, int period)
{
    const QImage rgb = image.convertToFormat(QImage::Format_RGB32);
    Changes changes{std::numeric_limits<qint64>::max(), 0};
    for (bool acrossColumns : {true, false}) {
        for (int place = 0; place < period; ++place) {
            qint64 count = 0;
            const int lines = acrossColumns ? rgb.width() : rgb.height();
            const int along = acrossColumns ? rgb.height() : rgb.width();
            for (int line = place; line + 1 < lines; line += period)
                for (int i = 0; i < along; ++i)
                    count += acrossColumns ? rgb.pixel(line, i) != rgb.pixel(line + 1, i)
                                           : rgb.pixel(i, line) != rgb.pixel(i, line + 1);
            changes.fewest = std::min(changes.fewest, count);
            changes.all += count;
        }
    }
    return changes;
}

// Mean difference a channel, 0 to 255, between a picture and a variant
// brought back to its size: small when both show the same thing in place.
double meanDifference(const QImage &picture, const QImage &variant)
{
    const QImage a = picture.convertToFormat(QImage::Format_RGB32);
    const QImage b = variant.convertToFormat(QImage::Format_RGB32)
                         .copy(QRect(QPoint(0, 0), (QSizeF(a.size()) * (variant.width() / double(a.width()))).toSize()))
                         .scaled(a.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    qint64 sum = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
            sum += qAbs(qRed(p) - qRed(q)) + qAbs(qGreen(p) - qGreen(q)) + qAbs(qBlue(p) - qBlue(q));
        }
    return double(sum) / (3.0 * a.width() * a.height());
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

    void onePixelPicturesAreAsFirstDrawn_data()
    {
        // The 1x pictures that also have finer variants, pixel for pixel as
        // they were before those were drawn. A picture redrawn on purpose
        // changes its line here with it.
        QTest::addColumn<Asset>("asset");
        QTest::addColumn<QByteArray>("sha256");
        QTest::newRow("skip arrow") << Asset::SkipArrow
                                    << QByteArray("6915ee32d3bd002c1b457ebee2b8402e04e3afe9524065326c9605261380c654");
        QTest::newRow("main picture") << Asset::MainPicture
                                      << QByteArray("f5c169f7753465ed6968067f62da5f8b3490feb8eb1ba11e94e07525758a0fb0");
        QTest::newRow("information picture") << Asset::InformationPicture
                                             << QByteArray("2876d9353e692c24b1103e5b560f1eebc87b5a5f9f338a082e635e5776b02ca2");
        QTest::newRow("distribution chart") << Asset::DistributionChart
                                            << QByteArray("e08854b82591345c7dc6524c44e51b8ed27fa620d6f30c827f8918b3b0818b96");
        QTest::newRow("figure27") << Asset::Figure27
                                  << QByteArray("217ff9a396a36f3ecdf8776e82b30fdf136dd3946d064956ec1f9b0ddef6ec50");
        QTest::newRow("figure32") << Asset::Figure32
                                  << QByteArray("f9cb07ccb3b24c72d2ee964d68686fdec670e2b110f865515c8ba54bc146ea1e");
        QTest::newRow("figure33") << Asset::Figure33
                                  << QByteArray("213c153fb3ceaea52e2d5ae5ab87dcfbe1e7fa94bffbeca304423a04712f6763");
        QTest::newRow("figure36") << Asset::Figure36
                                  << QByteArray("e11532cd3823635629f20fd3e324095fa6b2a31efa267755e18cc5745bfee2eb");
        QTest::newRow("figure47") << Asset::Figure47
                                  << QByteArray("e6464dc770b75f15ea1d49d718f4eb0d83271c4e642d370068dbbc288db610da");
        QTest::newRow("figure84") << Asset::Figure84
                                  << QByteArray("58a75afebc9e737ed8a93b8776fffba05c3d79354a72bae5c69636375a4117ad");
    }
    void onePixelPicturesAreAsFirstDrawn()
    {
        QFETCH(Asset, asset);
        QFETCH(QByteArray, sha256);
        QCOMPARE(pixelHash(drawAsset(asset)), sha256);
        QCOMPARE(pixelHash(drawAsset(asset, 1)), sha256);
    }

    void finerVariants_data()
    {
        QTest::addColumn<Asset>("asset");
        QTest::addColumn<qreal>("ratio");
        QTest::addColumn<double>("largestDifference");
        // How far a variant brought back to 1x may stray from the 1x picture:
        // the dithered and two-coloured ones differ most, in their fine grain.
        const struct {
            const char *name;
            Asset asset;
            double largestDifference;
        } pictures[] = {
            {"skip arrow", Asset::SkipArrow, 16}, // its lines at 1.5x: 2 pixels for 1.5
            {"main picture", Asset::MainPicture, 12},
            {"information picture", Asset::InformationPicture, 8},
            {"distribution chart", Asset::DistributionChart, 12},
            // Thin black lines and small words on white: brought back to 1x
            // they blur most, the more at 1.5x, where a 2-pixel outline is 3.
            {"figure27", Asset::Figure27, 16},
            {"figure32", Asset::Figure32, 16},
            {"figure33", Asset::Figure33, 16},
            {"figure36", Asset::Figure36, 16},
            {"figure47", Asset::Figure47, 16},
            {"figure84", Asset::Figure84, 16},
        };
        for (const auto &p : pictures)
            for (qreal ratio : FinerRatios)
                QTest::addRow("%s at %gx", p.name, ratio) << p.asset << ratio << p.largestDifference;
    }
    void finerVariants()
    {
        QFETCH(Asset, asset);
        QFETCH(qreal, ratio);
        QFETCH(double, largestDifference);
        const QImage picture = drawAsset(asset);
        const QImage variant = drawAsset(asset, ratio);
        // That many times the size, rounded up, in the picture's depth.
        QCOMPARE(variant.size(), QSize(qCeil(picture.width() * ratio), qCeil(picture.height() * ratio)));
        QCOMPARE(variant.format(), picture.format());
        if (picture.format() == QImage::Format_Indexed8)
            QVERIFY(variant.colorCount() <= (asset == Asset::SkipArrow ? 16 : 256));
        // Embedded under the name the picture box looks for.
        const QString path = assetResourcePath(asset, ratio);
        QCOMPARE(pictureVariant(assetResourcePath(asset), ratio).file, path);
        QImage embedded = QImage(path).convertToFormat(QImage::Format_RGB32);
        embedded.setDevicePixelRatio(1); // read from an "@2x" name, Qt marks it 2
        QCOMPARE(embedded, variant.convertToFormat(QImage::Format_RGB32));
        // The same picture, in the same place.
        const double difference = meanDifference(picture, variant);
        QVERIFY2(difference < largestDifference, qPrintable(QString::number(difference)));
        // Drawn at its own pixels, not the 1x enlarged: at 2x a pixel-doubled
        // picture would have every aligned 2 x 2 block of one colour.
        if (ratio == 2) {
            const int blocks = (variant.width() / 2) * (variant.height() / 2);
            QVERIFY2(mixedBlocks(variant) > blocks / 100, qPrintable(QString::number(mixedBlocks(variant))));
        }
        // At both ratios: edges at every place of the period an enlargement
        // repeats, not just a few (spread evenly they would be a quarter of
        // all at 2x, a sixth at 1.5x).
        const Changes changes = changesByPlace(variant, ratio == 2 ? 2 : 3);
        QVERIFY2(changes.fewest * 30 > changes.all,
                 qPrintable(QStringLiteral("%1 of %2").arg(changes.fewest).arg(changes.all)));
    }

    void onlyTheFinerPicturesHaveVariants_data()
    {
        QTest::addColumn<Asset>("asset");
        QTest::addColumn<bool>("finer");
        QTest::newRow("program icon") << Asset::ProgramIcon << false;
        for (Asset a : {Asset::SkipArrow, Asset::MainPicture, Asset::InformationPicture, Asset::DistributionChart,
                        Asset::Figure27, Asset::Figure32, Asset::Figure33, Asset::Figure36, Asset::Figure47,
                        Asset::Figure84})
            QTest::newRow(qPrintable(assetName(a))) << a << true;
    }
    void onlyTheFinerPicturesHaveVariants()
    {
        QFETCH(Asset, asset);
        QFETCH(bool, finer);
        QCOMPARE(hasFinerVariants(asset), finer);
        for (qreal ratio : FinerRatios) {
            QCOMPARE(drawAsset(asset, ratio).isNull(), !finer);
            // The picture box shows the variant drawn for the ratio, and the
            // 1x picture at every ratio for a picture without variants.
            const PictureVariant shown = pictureVariant(assetResourcePath(asset), ratio);
            QCOMPARE(shown.file, assetResourcePath(asset, finer ? ratio : 1));
            QCOMPARE(shown.ratio, finer ? ratio : 1);
            QCOMPARE(loadPicture(assetResourcePath(asset), ratio).size(), assetSize(asset, finer ? ratio : 1));
        }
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
    return qorvanel::testing::runFailingOnCriticals(&tc, argc, argv);
}
#include "test_pictures.moc"
