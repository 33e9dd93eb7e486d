#include "content/texts.h"

namespace qorvanel {

QString informationText(int paragraph)
{
    switch (paragraph) {
    case 1: return QStringLiteral("TODO 1");
    case 2: return QStringLiteral("TODO 2");
    case 3: return QStringLiteral("TODO 3");
    case 4: return QStringLiteral("TODO 4");
    }
    return {};
}

const CreditLines &creditLines()
{
    // The program and its licence; no person, address or telephone.
    static const CreditLines lines{
        .heading = QStringLiteral("Programa realizado por:"),
        .maker = QStringLiteral("Los desarrolladores de QORVANEL"),
        .line2 = QStringLiteral("Versión 1.0"),
        .line3 = QStringLiteral("Software libre, licencia MIT"),
        .line4 = QStringLiteral("Gratuito"),
        .line5 = QStringLiteral("Se puede copiar y compartir"),
        .notice = QStringLiteral("Este test es orientativo: su resultado no sustituye a una evaluación profesional."),
    };
    return lines;
}

} // namespace qorvanel
