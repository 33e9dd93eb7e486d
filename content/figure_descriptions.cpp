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
            "Analogía de figuras, cada dibujo en su recuadro: una flecha sin relleno que apunta hacia arriba, con un "
            "punto negro suelto en la "
            "esquina de arriba a la izquierda, es a una flecha negra que apunta hacia la derecha, con el punto en "
            "la esquina de arriba a la derecha, como una figura de cinco lados con forma de casa, sin relleno, "
            "con la punta hacia arriba y el punto en la esquina de arriba a la izquierda, es a... Opciones: a) la "
            "casa sin relleno con la punta hacia la derecha y el punto arriba a la derecha; b) la casa negra con "
            "la punta hacia la derecha y el punto arriba a la izquierda; c) la casa negra con la punta hacia la "
            "derecha y el punto arriba a la derecha; d) la casa negra con la punta hacia la izquierda y el punto "
            "abajo a la izquierda; e) la casa negra con la punta hacia la derecha y el punto abajo a la izquierda.");
    case Asset::Figure32:
        return QStringLiteral(
            "Analogía de figuras: un triángulo sin relleno con dos puntos negros en fila es a un cuadrado negro "
            "con tres puntos blancos en fila, como un pentágono sin relleno con un punto negro en el centro es "
            "a... Opciones: a) un hexágono sin relleno con dos puntos negros en fila; b) un pentágono negro con "
            "dos puntos blancos en fila; c) un hexágono negro con dos puntos blancos en fila; d) un hexágono "
            "negro con un punto blanco en el centro; e) un heptágono negro, de siete lados, con dos puntos "
            "blancos en fila.");
    case Asset::Figure33:
        return QStringLiteral(
            "Analogía de figuras: una P sin relleno, con un bloque arriba y la pata abajo a la izquierda, es a "
            "una P negra del mismo tamaño con el bloque a la derecha y la pata saliendo hacia la izquierda por "
            "arriba, como una L sin relleno, con la barra de pie y el pie abajo hacia la derecha, es a... "
            "Opciones: a) una L negra con la barra de pie a la derecha y el pie abajo hacia la izquierda; b) una "
            "L negra con la barra tumbada abajo y el pie subiendo por la derecha; c) una L negra con la barra de "
            "pie a la derecha y el pie arriba hacia la izquierda; d) una L negra con la barra tumbada arriba y el "
            "pie bajando por la izquierda; e) una L sin relleno con la barra tumbada arriba y el pie bajando por "
            "la izquierda.");
    case Asset::Figure36:
        return QStringLiteral(
            "Analogía de figuras: un círculo grande con un cuadrado pequeño sin relleno dentro es a un cuadrado "
            "grande con dos círculos pequeños negros dentro, uno al lado del otro, como un triángulo grande con "
            "un círculo pequeño sin relleno dentro es a... Opciones: a) un triángulo grande con dos círculos "
            "pequeños negros dentro; b) un círculo grande con un triángulo pequeño negro dentro; c) un círculo "
            "grande con dos triángulos pequeños negros dentro; d) un círculo grande con dos triángulos pequeños "
            "sin relleno dentro; e) un círculo grande negro con dos triángulos pequeños blancos dentro.");
    case Asset::Figure47:
        return QStringLiteral(
            "Analogía de figuras: una bandera sin relleno, con el asta a la izquierda y el rectángulo arriba a "
            "la derecha, con dos puntos negros dentro, es a la bandera negra, con el asta a la derecha y el "
            "rectángulo arriba a la izquierda, con un punto blanco dentro, como una casa sin relleno, "
            "con el tejado arriba, la punta del tejado a la derecha y tres puntos negros dentro, es a... "
            "Opciones: a) una casa negra con el tejado arriba, la punta a la derecha y dos puntos blancos; b) una "
            "casa negra con el tejado abajo, la punta a la izquierda y dos puntos blancos; c) una casa negra con "
            "el tejado arriba, la punta a la izquierda y dos puntos blancos; d) una casa negra con el tejado "
            "arriba, la punta a la izquierda y tres puntos blancos; e) una casa sin relleno con el tejado "
            "arriba, la punta a la izquierda y dos puntos negros.");
    case Asset::Figure84:
        return QStringLiteral(
            "Analogía de figuras: un cuadrado sin relleno con una pestaña encima, cerca de la esquina derecha, y "
            "dentro una bandera negra con el asta de pie a la izquierda y el banderín arriba apuntando a la "
            "derecha, es a un cuadrado negro con la pestaña en el lado derecho, cerca de la esquina de abajo, y "
            "dentro una bandera blanca con el asta de pie a la derecha y el banderín abajo apuntando a la "
            "izquierda, como un cuadrado sin relleno con la pestaña en el lado izquierdo, cerca de la esquina de "
            "arriba, y dentro una bandera negra con el asta tumbada arriba y el banderín en su extremo derecho "
            "apuntando hacia abajo, es a... Opciones: a) cuadrado negro con la pestaña en el lado derecho, cerca de "
            "la esquina de arriba, y bandera blanca con el asta de pie a la derecha y el banderín abajo apuntando "
            "a la izquierda; b) cuadrado sin relleno con la pestaña en el lado derecho, cerca de la esquina de "
            "arriba, y bandera negra con el asta de pie a la derecha y el banderín abajo apuntando a la "
            "izquierda; c) cuadrado sin relleno con la pestaña encima, cerca de la esquina derecha, y bandera "
            "negra con el asta de pie a la derecha y el banderín abajo apuntando a la izquierda; d) cuadrado "
            "negro con la pestaña encima, cerca de la esquina derecha, y bandera blanca con el asta tumbada abajo "
            "y el banderín en su extremo izquierdo apuntando hacia arriba; e) cuadrado sin relleno con la pestaña "
            "en el lado derecho, cerca de la esquina de arriba, y bandera negra con el asta tumbada abajo y el "
            "banderín en su extremo izquierdo apuntando hacia arriba.");
    default: return {};
    }
}

} // namespace qorvanel
