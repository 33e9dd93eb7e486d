#include "screens/units.h"

#include "content/fonts/fonts.h"

namespace qorvanel {

int pixels(int twips)
{
    // Half away from zero, so that negative positions mirror positive ones.
    const int half = TwipsPerPixel / 2;
    return twips >= 0 ? (twips + half) / TwipsPerPixel : -((-twips + half) / TwipsPerPixel);
}

QRect pixels(const TwipsRect &r)
{
    return QRect(pixels(r.left), pixels(r.top), pixels(r.width), pixels(r.height));
}

QColor qColor(Colour colour, const QColor &fallback)
{
    if (colour == DefaultColour)
        return fallback;
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

QFont qFont(const FontSpec &spec)
{
    QFont f(standInFamily(spec.face));
    // Points as at 96 dpi, so text keeps its proportion to the layout; Qt's
    // high-dpi scaling does the rest.
    f.setPixelSize(qRound(spec.points * 96.0 / 72.0));
    f.setBold(spec.bold());
    f.setItalic(spec.italic());
    f.setUnderline(spec.underline());
    // The machine's font configuration must not change the drawing: its
    // hinting would round the advances and so move the line breaks.
    f.setHintingPreference(QFont::PreferNoHinting);
    f.setStyleStrategy(QFont::PreferAntialias);
    return f;
}

} // namespace qorvanel
