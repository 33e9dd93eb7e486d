// The words that stand for the figure items' pictures; review them against
// the drawings in pictures/figures.cpp.

#include "content/assets.h"

namespace qorvanel {

// For screen readers: what each picture shows, candidates included (a blind
// person must be able to answer), in plain positions and shapes, never naming
// the rule or which candidate follows it.
QString figureDescription(Asset figure)
{
    switch (figure) {
    case Asset::Figure27:
        return QStringLiteral(
            "Analogía de figuras: un círculo sin relleno es a un círculo negro, como un cuadrado sin relleno es a... "
            "Opciones: a) un cuadrado sin relleno; b) un círculo negro; c) un cuadrado negro; "
            "d) un triángulo negro; e) un cuadrado con la mitad izquierda negra.");
    case Asset::Figure32:
        return QStringLiteral(
            "Analogía de figuras: un triángulo es a un cuadrado, como un cuadrado es a... "
            "Opciones: a) un hexágono; b) un triángulo; c) un pentágono; "
            "d) un pentágono negro; e) un octógono.");
    case Asset::Figure33:
        return QStringLiteral(
            "Analogía de figuras negras: una P, con un bloque arriba y la pata abajo a la izquierda, es a la "
            "misma figura con el bloque a la derecha y la pata saliendo hacia la izquierda por arriba, como "
            "una L, con la barra de pie y el pie abajo hacia la derecha, es a... Opciones: a) barra de pie "
            "a la derecha con el pie arriba hacia la izquierda; b) barra de pie a la derecha con el pie "
            "abajo hacia la izquierda; c) barra tumbada abajo con el pie subiendo por la derecha; d) barra "
            "tumbada arriba con el pie bajando por la izquierda; e) la L igual que la tercera figura.");
    case Asset::Figure36:
        return QStringLiteral(
            "Analogía de figuras: un círculo grande con un cuadrado pequeño dentro es a un cuadrado grande "
            "con un círculo pequeño dentro, como un triángulo grande con un círculo pequeño dentro es a... "
            "Opciones: a) un triángulo grande con un círculo pequeño dentro; b) un círculo grande con un "
            "círculo pequeño dentro; c) un círculo grande con un triángulo pequeño dentro; d) un cuadrado "
            "grande con un triángulo pequeño dentro; e) un círculo grande con un triángulo pequeño negro "
            "dentro.");
    case Asset::Figure47:
        return QStringLiteral(
            "Analogía de figuras: una bandera con el asta a la izquierda y el banderín arriba, apuntando a "
            "la derecha, es a la bandera con el banderín abajo, apuntando a la derecha, como un palo de pie "
            "a la izquierda con un aro abajo a la derecha es a... Opciones: a) palo a la derecha con el aro "
            "abajo a la izquierda; b) palo a la derecha con el aro arriba a la izquierda; c) palo a la "
            "izquierda con el aro arriba a la derecha; d) palo a la izquierda con el aro abajo a la "
            "derecha; e) palo tumbado arriba con el aro debajo, a la izquierda.");
    case Asset::Figure84:
        return QStringLiteral(
            "Analogía de figuras: una P sin relleno, con un bloque arriba y la pata abajo a la izquierda, es a "
            "una P negra con el bloque a la derecha y la pata saliendo hacia la izquierda por arriba, como "
            "una casa sin relleno, con el tejado arriba y la chimenea a la derecha, es a... Opciones: a) una "
            "casa negra con el tejado hacia la izquierda y la chimenea arriba; b) una casa sin relleno con el "
            "tejado hacia la derecha y la chimenea abajo; c) una casa negra con el tejado arriba y la "
            "chimenea a la derecha; d) una casa negra con el tejado hacia la derecha y la chimenea abajo; "
            "e) una casa negra con el tejado hacia la derecha y la chimenea arriba.");
    default: return {};
    }
}

} // namespace qorvanel
