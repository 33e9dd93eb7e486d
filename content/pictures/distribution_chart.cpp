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
QFont chartFont(bool bold, int pixels)
{
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixels);
    font.setBold(bold);
    font.setStyleStrategy(QFont::NoAntialias);
    return font;
}

// The chart is laid out in the pixels of its 1x picture; a finer variant
// draws the same layout with `ratio` device pixels a pixel, its curve and
// dots at the finer pixels, its lines as wide as one 1x pixel and its text
// set at the finer size. At ratio 1 every call is the plain one.
class Chart {
public:
    Chart(QPainter &painter, qreal ratio)
        : m_painter(painter), m_ratio(ratio), m_line(std::max(1, int(std::lround(ratio))))
    {
    }

    // A place of the layout in device pixels.
    int device(double pixels) const { return int(std::lround(pixels * m_ratio)); }

    // The top of the curve over a device column, in device pixels: the
    // normal density, scaled so that its peak (at the mean) reaches PeakY.
    int curveY(int column) const
    {
        const double z = (pixelToQuotient(column / m_ratio) - Mean) / Deviation;
        return device(AxisY) - int(std::lround((AxisY - PeakY) * m_ratio * std::exp(-0.5 * z * z)));
    }

    // A line between two device pixels, both ends included, one 1x pixel
    // wide: straight ones grow right and down from their pixels.
    void line(QPoint from, QPoint to)
    {
        if (m_line == 1) {
            m_painter.drawLine(from, to);
        } else if (from.x() == to.x() || from.y() == to.y()) {
            const QRect r = QRect(from, to).normalized();
            m_painter.fillRect(r.adjusted(0, 0, m_line - 1, m_line - 1), Qt::black);
        } else {
            m_painter.setPen(QPen(Qt::black, m_line, Qt::SolidLine, Qt::SquareCap));
            m_painter.drawLine(from, to);
            m_painter.setPen(QPen(Qt::black, 1));
        }
    }

    void dot(int x, int y) { m_painter.drawPoint(x, y); }

    void setFont(bool bold) { m_painter.setFont(chartFont(bold, device(11))); }
    QFontMetrics metrics() const { return m_painter.fontMetrics(); }

    // Text centred on a device column, on a device baseline.
    void centred(int centreX, int baselineY, const QString &text)
    {
        const int width = m_painter.fontMetrics().horizontalAdvance(text);
        m_painter.drawText(QPoint(centreX - width / 2, baselineY), text);
    }

private:
    QPainter &m_painter;
    qreal m_ratio;
    int m_line; // device pixels in one 1x pixel, for lines
};

void shadeTails(Chart &chart)
{
    const int left = chart.device(quotientToPixel(Mean - ShadedBeyond * Deviation));
    const int right = chart.device(quotientToPixel(Mean + ShadedBeyond * Deviation));
    const int axis = chart.device(AxisY);
    for (int x = chart.device(AxisLeftX); x <= chart.device(AxisRightX); ++x) {
        if (x > left && x < right)
            continue;
        // Dots on a diagonal lattice, strictly between the curve and the axis.
        for (int y = chart.curveY(x) + 1; y < axis; ++y) {
            if ((x + y) % DotSpacing == 0 && y % 2 == 0)
                chart.dot(x, y);
        }
    }
}

void drawCurve(Chart &chart)
{
    // One sample per pixel column, joined so steep parts stay unbroken.
    const int first = chart.device(AxisLeftX);
    QPoint previous(first, chart.curveY(first));
    for (int x = first + 1; x <= chart.device(AxisRightX); ++x) {
        const QPoint point(x, chart.curveY(x));
        chart.line(previous, point);
        previous = point;
    }
}

void drawAxis(Chart &chart)
{
    const int axis = chart.device(AxisY);
    chart.line({chart.device(AxisLeftX), axis}, {chart.device(AxisRightX), axis});

    chart.setFont(false);
    const int labelBaseline = chart.device(AxisY + TickLength + AxisLabelGap) + chart.metrics().ascent();
    for (int mark : Marks) {
        const int x = chart.device(quotientToPixel(mark));
        chart.line({x, axis}, {x, chart.device(AxisY + TickLength)});
        chart.line({x, axis}, {x, chart.curveY(x)}); // up to the curve
        chart.centred(x, labelBaseline, QString::number(mark));
    }
}

void drawShares(Chart &chart)
{
    chart.setFont(true);
    const QFontMetrics metrics = chart.metrics();

    // The four central bands hold their shares.
    for (int i = 1; i + 2 < MarkCount; ++i) {
        const int from = Marks[i];
        const int to = Marks[i + 1];
        const bool central = from == int(Mean) || to == int(Mean);
        const int lift = central ? CentralShareBaselineLift : InnerShareBaselineLift;
        chart.centred(chart.device((quotientToPixel(from) + quotientToPixel(to)) / 2), chart.device(AxisY - lift),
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
        const int baseline = chart.device(AxisY - tail.lift);
        const int leaderTopY = baseline + metrics.descent() + chart.device(LeaderGap);
        const int centreX = (tail.leftX + tail.rightX) / 2;
        chart.centred(chart.device(centreX), baseline, shareText(tail.from, tail.to));
        const int footX = chart.device(centreX + tail.leaderOffset);
        // The foot rests halfway between the curve and the axis.
        const int footY = std::max(leaderTopY, (chart.curveY(footX) + chart.device(AxisY)) / 2);
        chart.line({chart.device(centreX), leaderTopY}, {footX, footY});
    }
}

} // namespace

QImage drawDistributionChart(qreal ratio)
{
    QImage image(assetSize(Asset::DistributionChart, ratio), QImage::Format_RGB32);
    image.fill(Qt::white);

    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setRenderHint(QPainter::TextAntialiasing, false);
    painter.setPen(QPen(Qt::black, 1));

    Chart chart(painter, ratio);
    shadeTails(chart);
    drawCurve(chart);
    drawAxis(chart);
    drawShares(chart);
    return image;
}

} // namespace qorvanel
