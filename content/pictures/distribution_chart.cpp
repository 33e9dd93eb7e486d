#include "content/pictures/pictures.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <iterator>

namespace qorvanel {

namespace {

// The quotient is normal with this mean and standard deviation.
constexpr double Mean = 100.0;
constexpr double Deviation = 15.0;

// Horizontal mapping: one deviation (15 points) is 52 px, so every mark
// falls on a whole pixel and the widest share fits between its lines.
constexpr int MeanX = 200;
constexpr int PixelsPerDeviation = 52;
constexpr double PixelsPerPoint = PixelsPerDeviation / Deviation;
constexpr int AxisLeftX = 8;
constexpr int AxisRightX = 392; // leaves the right edge white
constexpr int Marks[] = {55, 70, 85, 100, 115, 130, 145};
constexpr int MarkCount = int(std::size(Marks));

// Vertical layout. The box that shows the picture clips a pixel or two at
// the right and bottom, so nothing is drawn near those edges.
constexpr int AxisY = 212;
constexpr int PeakY = 6; // top of the curve
constexpr int TickLength = 4;
constexpr int AxisLabelGap = 2; // between tick end and label top

// The four central bands hold their shares inside: the two beside the mean
// halfway up, the next two just above the axis, where they are tall enough.
// The outer bands are too thin for text, so their shares float above them
// with a leader down into the band.
constexpr int InnerShareBaselineLift = 8; // baseline above the axis
constexpr int CentralShareBaselineLift = 60;
constexpr int TailShareBaselineLift = 30;
// The open ends' shares sit higher, so that neighbouring labels on the
// same side are not read as one.
constexpr int OpenEndShareBaselineLift = 46;
constexpr int LeaderGap = 2; // between the text and its leader
constexpr int BandLeaderOffset = 6;
constexpr int OpenEndLeaderOffset = 4;

// Beyond two deviations the area is dotted so the tails stand out.
constexpr double ShadedBeyond = 2.0; // in deviations
constexpr int DotSpacing = 3;

double pixelToQuotient(double x)
{
    return Mean + (x - MeanX) / PixelsPerPoint;
}

int quotientToPixel(double quotient)
{
    return int(std::lround(MeanX + (quotient - Mean) * PixelsPerPoint));
}

// Height of the curve above the axis at a quotient: the normal density,
// scaled so that its peak (at the mean) reaches PeakY.
int curveHeight(double quotient)
{
    const double z = (quotient - Mean) / Deviation;
    return int(std::lround((AxisY - PeakY) * std::exp(-0.5 * z * z)));
}

int curveY(int x)
{
    return AxisY - curveHeight(pixelToQuotient(x));
}

// Share of the population below a quotient.
double cumulative(double quotient)
{
    return 0.5 * std::erfc(-(quotient - Mean) / (Deviation * std::sqrt(2.0)));
}

// Percentage between two quotients (infinities allowed), written the
// Spanish way: two decimals with a comma.
QString shareText(double from, double to)
{
    const double percent = 100.0 * (cumulative(to) - cumulative(from));
    return QString::number(percent, 'f', 2).replace(u'.', u',') + QStringLiteral(" %");
}

// Crisp glyphs: the picture ends up in two colours, and antialiased edges
// would break up when thresholded.
QFont chartFont(bool bold)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(11);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

void drawCentred(QPainter &painter, int centreX, int baselineY, const QString &text)
{
    const int width = painter.fontMetrics().horizontalAdvance(text);
    painter.drawText(QPoint(centreX - width / 2, baselineY), text);
}

void shadeTails(QPainter &painter)
{
    const int left = quotientToPixel(Mean - ShadedBeyond * Deviation);
    const int right = quotientToPixel(Mean + ShadedBeyond * Deviation);
    for (int x = AxisLeftX; x <= AxisRightX; ++x) {
        if (x > left && x < right)
            continue;
        // Dots on a diagonal lattice, strictly between the curve and the axis.
        for (int y = curveY(x) + 1; y < AxisY; ++y) {
            if ((x + y) % DotSpacing == 0 && y % 2 == 0)
                painter.drawPoint(x, y);
        }
    }
}

void drawCurve(QPainter &painter)
{
    // One sample per pixel column, joined so steep parts stay unbroken.
    QPoint previous(AxisLeftX, curveY(AxisLeftX));
    for (int x = AxisLeftX + 1; x <= AxisRightX; ++x) {
        const QPoint point(x, curveY(x));
        painter.drawLine(previous, point);
        previous = point;
    }
}

void drawAxis(QPainter &painter)
{
    painter.drawLine(AxisLeftX, AxisY, AxisRightX, AxisY);

    painter.setFont(chartFont(false));
    const int labelBaseline = AxisY + TickLength + AxisLabelGap + painter.fontMetrics().ascent();
    for (int mark : Marks) {
        const int x = quotientToPixel(mark);
        painter.drawLine(x, AxisY, x, AxisY + TickLength);
        painter.drawLine(x, AxisY, x, curveY(x)); // up to the curve
        drawCentred(painter, x, labelBaseline, QString::number(mark));
    }
}

void drawShares(QPainter &painter)
{
    painter.setFont(chartFont(true));
    const QFontMetrics metrics = painter.fontMetrics();

    // The four central bands hold their shares.
    for (int i = 1; i + 2 < MarkCount; ++i) {
        const int from = Marks[i];
        const int to = Marks[i + 1];
        const bool central = from == int(Mean) || to == int(Mean);
        const int lift = central ? CentralShareBaselineLift : InnerShareBaselineLift;
        drawCentred(painter, (quotientToPixel(from) + quotientToPixel(to)) / 2, AxisY - lift,
                    shareText(from, to));
    }

    // The outer bands: between the two outermost marks on each side, and the
    // open ends beyond them. Each share is centred over its band's stretch of
    // axis, with a leader from under the text into the band, a little towards
    // the middle where the band is tallest.
    struct Tail {
        double from, to;      // the band, infinite for an open end
        int leftX, rightX;    // stretch of axis under the band
        int leaderOffset;     // from the band's centre to the leader's foot
        int lift;             // of the text's baseline above the axis
    };
    constexpr double inf = INFINITY;
    const int first = Marks[0], second = Marks[1];
    const int last = Marks[MarkCount - 1], penultimate = Marks[MarkCount - 2];
    const Tail tails[] = {
        {-inf, double(first), AxisLeftX, quotientToPixel(first), OpenEndLeaderOffset,
         OpenEndShareBaselineLift},
        {double(first), double(second), quotientToPixel(first), quotientToPixel(second), BandLeaderOffset,
         TailShareBaselineLift},
        {double(penultimate), double(last), quotientToPixel(penultimate), quotientToPixel(last), -BandLeaderOffset,
         TailShareBaselineLift},
        {double(last), inf, quotientToPixel(last), AxisRightX, -OpenEndLeaderOffset,
         OpenEndShareBaselineLift},
    };
    for (const Tail &tail : tails) {
        const int baseline = AxisY - tail.lift;
        const int leaderTopY = baseline + metrics.descent() + LeaderGap;
        const int centreX = (tail.leftX + tail.rightX) / 2;
        drawCentred(painter, centreX, baseline, shareText(tail.from, tail.to));
        const int footX = centreX + tail.leaderOffset;
        // The foot rests halfway between the curve and the axis.
        const int footY = std::max(leaderTopY, (curveY(footX) + AxisY) / 2);
        painter.drawLine(centreX, leaderTopY, footX, footY);
    }
}

} // namespace

QImage drawDistributionChart()
{
    QImage image(assetSize(Asset::DistributionChart), QImage::Format_RGB32);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QPen(Qt::black, 1));

    shadeTails(painter);
    drawCurve(painter);
    drawAxis(painter);
    drawShares(painter);
    return image;
}

} // namespace qorvanel
