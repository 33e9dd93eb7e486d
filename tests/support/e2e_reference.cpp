// What the end-to-end tests compare the running program with, as JSON on
// standard output (tests/e2e/results_check.py reads it):
//   "key"        the tests' own answer key (answer_key.h), screen by screen,
//                in the fields the layout probe gives from the bank
//   "mentalAge"  the printed mental-age table, index = correct answers
//   "led"        how the results screen's count display lays out its cells
//   "glyphs"     each digit 0-9 as the quotient box draws it, in pixels, at
//                four fractions of a pixel, so that a screenshot of the box
//                can be read back
// Built next to the layout probe; run under the offscreen platform.

#include <QApplication>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPainter>
#include <cstdio>

#include "screens/application_setup.h"
#include "screens/catalog.h"
#include "screens/units.h"
#include "tests/support/answer_key.h"

using namespace qorvanel;
using namespace qorvanel::testing;

namespace {

QJsonObject key()
{
    QJsonObject screens;
    for (const KeyRow &r : answerKey()) {
        screens.insert(r.screen, QJsonObject{{"number", r.number},
                                             {"options", QJsonArray::fromStringList(r.options())},
                                             {"counted", r.counted},
                                             {"literal", r.literal},
                                             {"accept", r.acceptButton()},
                                             {"skip", r.skipPicture},
                                             {"typed", r.typed()}});
    }
    return screens;
}

// One digit as the quotient box prints it (its face, colour and background)
// at a fraction of a pixel to the right: the box prints a line at a whole
// pixel, but each digit after the first starts wherever the advances before
// it end. Rows of [r, g, b] pixels.
QJsonArray glyph(const ControlDefinition &box, QChar digit, qreal offset)
{
    const QFont font = qFont(box.font);
    const QFontMetrics metrics(font);
    QImage image(metrics.horizontalAdvance(digit) + 4, metrics.height() + 2, QImage::Format_RGB32);
    image.fill(qColor(box.backColor, QColor(192, 192, 192)));
    QPainter p(&image);
    p.setFont(font);
    p.setPen(qColor(box.foreColor));
    p.drawText(QPointF(1 + offset, 1 + metrics.ascent()), QString(digit));
    p.end();
    QJsonArray rows;
    for (int y = 0; y < image.height(); ++y) {
        QJsonArray row;
        for (int x = 0; x < image.width(); ++x) {
            const QRgb c = image.pixel(x, y);
            row.append(QJsonArray{qRed(c), qGreen(c), qBlue(c)});
        }
        rows.append(row);
    }
    return rows;
}

} // namespace

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    if (!setUpApplication())
        return 1;
    const ScreenDefinition results = *screenDefinition(u"Form92");
    const ControlDefinition *quotientBox = findControl(results, QStringLiteral("tezlo"));
    const ControlDefinition *count = findControl(results, QStringLiteral("LedDisplay1"));
    if (!quotientBox || !count)
        return 1;

    QJsonArray mentalAge;
    for (int correct = 0; correct <= 90; ++correct)
        mentalAge.append(referenceMentalAge(correct));
    QJsonObject glyphs;
    for (char d = '0'; d <= '9'; ++d) {
        QJsonArray shifted;
        for (qreal offset : {0.0, 0.25, 0.5, 0.75})
            shifted.append(glyph(*quotientBox, QLatin1Char(d), offset));
        glyphs.insert(QString(QLatin1Char(d)), shifted);
    }
    const QJsonObject out{{"key", key()},
                          {"mentalAge", mentalAge},
                          {"led", QJsonObject{{"digits", count->led.digits},
                                              {"digitHeight", count->led.digitHeight},
                                              {"italic", count->led.italic}}},
                          {"glyphs", glyphs}};
    std::fputs(QJsonDocument(out).toJson(QJsonDocument::Compact).constData(), stdout);
    return 0;
}
