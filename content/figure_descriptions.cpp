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
            "Analogía de figuras: una flecha sin relleno que apunta hacia arriba es a una flecha negra que apunta "
            "hacia la derecha, como una figura de cinco lados con forma de casa, sin relleno y con la punta "
            "hacia arriba, es a... Opciones: a) la casa sin relleno con la punta hacia la derecha; b) la casa "
            "negra con la punta hacia arriba; c) la casa negra con la punta hacia la derecha; d) la casa negra "
            "con la punta hacia la izquierda; e) la casa negra con la punta hacia abajo.");
    case Asset::Figure32:
        return QStringLiteral(
            "Analogía de figuras: un círculo sin relleno con un punto negro en el centro es a un círculo negro "
            "con dos puntos blancos en diagonal, como un cuadrado sin relleno con tres puntos negros en "
            "diagonal es a... Opciones: a) un cuadrado sin relleno con cuatro puntos negros, uno en cada "
            "esquina; b) un cuadrado negro con tres puntos blancos en diagonal; c) un cuadrado negro con cuatro "
            "puntos blancos, uno en cada esquina; d) un cuadrado negro con cinco puntos blancos, uno en cada "
            "esquina y uno en el centro; e) un pentágono negro con tres puntos blancos en diagonal.");
    case Asset::Figure33:
        return QStringLiteral(
            "Analogía de figuras negras: una P grande, con un bloque arriba y la pata abajo a la izquierda, es "
            "a una P pequeña con el bloque a la derecha y la pata saliendo hacia la izquierda por arriba, como "
            "una L grande, con la barra de pie y el pie abajo hacia la derecha, es a... Opciones: a) una L "
            "pequeña con la barra de pie a la derecha y el pie abajo hacia la izquierda; b) una L pequeña con "
            "la barra tumbada abajo y el pie subiendo por la derecha; c) una L grande con la barra tumbada "
            "arriba y el pie bajando por la izquierda; d) una L pequeña con la barra tumbada arriba y el pie "
            "bajando por la izquierda; e) una L pequeña con la barra de pie y el pie abajo hacia la derecha.");
    case Asset::Figure36:
        return QStringLiteral(
            "Analogía de figuras: un círculo grande con un cuadrado pequeño sin relleno dentro es a un cuadrado "
            "grande con un círculo pequeño negro dentro, como un triángulo grande con un círculo pequeño sin "
            "relleno dentro es a... Opciones: a) un triángulo grande con un círculo pequeño negro dentro; b) un "
            "triángulo grande con un triángulo pequeño negro dentro; c) un círculo grande con un triángulo "
            "pequeño negro dentro; d) un círculo grande con un triángulo pequeño sin relleno dentro; e) un "
            "círculo grande negro con un triángulo pequeño blanco dentro.");
    case Asset::Figure47:
        return QStringLiteral(
            "Analogía de figuras: una bandera con el asta negra a la izquierda y un rectángulo sin relleno "
            "arriba a la derecha, con dos puntos negros dentro, es a la bandera con el asta a la derecha y el "
            "rectángulo arriba a la izquierda, con un punto negro, como una casa sin relleno, con el tejado "
            "arriba, la chimenea a la derecha y tres puntos negros dentro, es a... Opciones: a) la casa con el "
            "tejado arriba, la chimenea a la derecha y dos puntos; b) la casa con el tejado abajo, la chimenea "
            "a la izquierda y dos puntos; c) la casa con el tejado arriba, la chimenea a la izquierda y dos "
            "puntos; d) la casa con el tejado arriba, la chimenea a la izquierda y tres puntos; e) la casa con "
            "el tejado abajo, la chimenea a la derecha y dos puntos.");
    case Asset::Figure84:
        return QStringLiteral(
            "Analogía de figuras: un cuadrado sin relleno con una pestaña encima, cerca de la esquina derecha, "
            "y dentro una bandera negra con el asta de pie a la izquierda y el banderín arriba apuntando a la "
            "derecha, es a un cuadrado negro con la pestaña en el lado derecho, cerca de la esquina de abajo, y "
            "dentro una bandera blanca con el asta tumbada abajo y el banderín en su extremo izquierdo "
            "apuntando hacia arriba, como un cuadrado sin relleno con la pestaña en el lado izquierdo, cerca de "
            "la esquina de arriba, y dentro una bandera negra con el asta de pie a la derecha y el banderín "
            "arriba apuntando a la izquierda, es a... Opciones: a) cuadrado negro con la pestaña encima, cerca "
            "de la esquina derecha, y bandera blanca con el asta tumbada abajo y el banderín en su extremo "
            "derecho apuntando hacia arriba; b) cuadrado sin relleno con la pestaña encima, cerca de la esquina "
            "derecha, y bandera negra con el asta tumbada arriba y el banderín en su extremo izquierdo "
            "apuntando hacia abajo; c) cuadrado negro con la pestaña en el lado derecho, cerca de la esquina de "
            "arriba, y bandera blanca con el asta tumbada arriba y el banderín en su extremo izquierdo "
            "apuntando hacia abajo; d) cuadrado negro con la pestaña encima, cerca de la esquina derecha, y "
            "bandera blanca con el asta tumbada arriba y el banderín en su extremo izquierdo apuntando hacia "
            "abajo; e) cuadrado negro con la pestaña debajo, cerca de la esquina izquierda, y bandera blanca "
            "con el asta tumbada arriba y el banderín en su extremo izquierdo apuntando hacia abajo.");
    default: return {};
    }
}

} // namespace qorvanel
