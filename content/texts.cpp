/*
 * Holds the fixed Spanish wording of the information and credits screens. informationText picks a
 * paragraph by number and returns it as a string of its own, while creditLines hands out a
 * reference to one shared, read-only record. Neither depends on the other or on the state of the
 * test, so they can be called in any order.
 */
#include "content/texts.h"

namespace qorvanel {

// Paragraphs are numbered from 1, not 0.
QString informationText(int paragraph)
{
    // Each paragraph is one line of text: the labels wrap it themselves.
    switch (paragraph) {
    case 1:
        // Adjacent literals are joined into one string with nothing between them, so each piece
        // that is continued ends in a space; without it two words would run together on screen.
        return QStringLiteral("La inteligencia no es cuestión de conocimientos adquiridos, sino de capacidad para aprender, y "
                              "el cociente intelectual mide precisamente esa capacidad, no lo que una persona ha llegado a "
                              "aprender. Casi todos los tests de inteligencia tienen un punto débil: de una u otra forma, se "
                              "apoyan en ciertos conocimientos. Este test, sin ir más lejos, da por hecho que quien lo realiza "
                              "sabe leer. Está pensado sobre todo para adultos y solo funciona correctamente si la persona que "
                              "lo hace tiene más de trece años; con personas más jóvenes, el resultado no sería fiable.");
    case 2:
        // The age is given twice and both figures must agree: 15.5 years x 12 = 186 months.
        return QStringLiteral("Para calcular el cociente intelectual de un adulto es necesario saber a qué edad la "
                              "inteligencia llega a ser adulta, o sea, cuándo deja de desarrollarse. Las estimaciones de los "
                              "especialistas han variado mucho con el tiempo, desde los doce o trece años hasta los veintiuno; "
                              "hoy se considera que el pleno desarrollo mental se alcanza entre los quince y los diecisiete "
                              "años. En este test, la edad de pleno desarrollo se ha fijado en quince años y medio, es decir, "
                              "en 186 meses, una cifra que corresponde al promedio de los valores empleados por varios tests "
                              "de inteligencia reconocidos.");
    case 3:
        return QStringLiteral("El cociente intelectual más alto del que se tiene constancia en el mundo es de 228 puntos. "
                              "Según el libro Guinness de los récords, pertenece a Marilyn vos Savant.");
    case 4:
        return QStringLiteral("Según un neurólogo, los 15.000 millones de neuronas del cerebro humano pueden almacenar más "
                              "información que todas las bibliotecas del mundo juntas. Otro autor calcula que la capacidad de "
                              "la memoria humana se acerca a los 1.000 terabytes. Sin embargo, son muy pocas las personas que "
                              "llegan a aprovechar siquiera la mitad de su intelecto a lo largo de su vida.");
    }
    // Any number outside 1 to 4, such as 0 or 5, ends here and gives a null QString, not an error.
    return {};
}

// The record is built on the first call and lasts until the program ends, so callers may keep the
// reference. The designated initializers must follow the order in which the header declares the
// fields.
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
