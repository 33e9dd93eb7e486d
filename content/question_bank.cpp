// The ninety question screens. Each row is one QuestionScreen: the answer
// key (options in reading order, the counted option or the accepted literal),
// the item's wording and the few layout details that differ. The screen
// builder (screens/question_screen_builder.cpp) lays any row out.
//
// Typed answers: the text of "numero" is fitted to the literal's width and
// compared character by character, so "27 " accepts 27 with or without one
// blank after it. The Second transform removes the leading blanks of the
// fitted text (see AcceptsEntry), which shortens it: nothing pads it again,
// so an entry that began with a blank comes out shorter than the literal
// and still fails, as everywhere else.

#include "content/question_bank.h"

#include <QHash>

namespace qorvanel {

const QString TrueFalseInstruction = QStringLiteral(
    "Estas palabras pueden ordenarse de tal manera que formen una oración.Si la oración es "
    "verdadera,presione VERDADERA;si la oración es falsa,presione FALSA.");

namespace {

std::vector<QuestionScreen> makeBank()
{
    return {
    // A trumpet is used by playing it; a book is used by reading it. Paper and page are parts/material,
    // author is its maker, shelf is where it is kept: none is the act of using it.
    {.number = 1, .screenName = "Form1", .caption = "PREGUNTA 1",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"TROMPETA es a  INTERPRETAR como LIBRO es a...."},
     .options = {{"Command1", "papel"}, {"Command3", "leer"}, {"Command2", "página"}, {"Command5", "autor"}, {"Command4", "estante"}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form2"},
    // Contento means glad, i.e. alegre. Triste and enfadado are opposites in mood; cansado and callado are
    // unrelated states.
    {.number = 2, .screenName = "Form2", .caption = "PREGUNTA 2",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo mismo que CONTENTO?"},
     .options = {{"Command1", "alegre"}, {"Command2", "cansado"}, {"Command3", "callado"}, {"Command4", "triste"}, {"Command5", "enfadado"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form3"},
    // Each term adds 6: 3, 9, 15, 21, 27.
    {.number = 3, .screenName = "Form3", .caption = "PREGUNTA 3",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En esta serie ,¿cuál es el número siguiente?     3, 9 ,15 , 21....."},
     .answerLiteral = "27 ", .answerTransform = AnswerTransform::None, .acceptButton = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form4"},
    // Every tree has roots. Leaves are the strong lure (many trees lose them in winter), fruit, flowers and a
    // nest are usual but not always there: they answer 'what trees often have'. Target 8.2: telling the
    // necessary from the typical with words every 8-year-old knows. Level about 8.3; adult 6 s.
    {.number = 4, .screenName = "Form4", .caption = "PREGUNTA 4",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"Un árbol siempre tiene"},
     .options = {{"Command1", "hojas"}, {"Command5", "frutos"}, {"Command3", "raíces"}, {"Command4", "flores"}, {"Command2", "nido"}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form5"},
    // Each term is 3 less than the one before: 15 - 3 = 12.
    {.number = 5, .screenName = "Form5", .caption = "PREGUNTA 5",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"27, 24, 21, 18, 15, ...", "¿Qué número sigue en la serie? Escribe solo el número."},
     .answerLiteral = "12 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form6"},
    // EL AGUA DEL MAR ES DULCE (sea water is fresh): false, it is salt water. Target 8.6: six words to put
    // in order and a fact most 8-year-olds know, so it rests on reading. Level about 8.4; adult 10 s.
    {.number = 6, .screenName = "Form6", .caption = "PREGUNTA 6",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "DULCE MAR EL ES AGUA DEL"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form7"},
    // SEIS Y CINCO SUMAN DOCE: false (they make 11); any order of the numbers is a false sum as well. Target
    // 8.8: the sentence must be rebuilt and one sum checked. Level about 8.7; adult 10 s.
    {.number = 7, .screenName = "Form7", .caption = "PREGUNTA 7",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "DOCE CINCO SUMAN Y SEIS"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form8"},
    // 30 - 3 x 7 = 9. Lures: 23 (only one notebook taken off), 10 (30 shared by 3). Target 8.9: two steps, a
    // product then a difference. Level about 9.0; adult 12 s.
    {.number = 8, .screenName = "Form8", .caption = "PREGUNTA 8",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Tengo 30\u00A0euros y compro 3\u00A0cuadernos de 7\u00A0euros cada uno. ¿Cuántos euros me quedan? Escribe solo el número."},
     .answerLiteral = "9 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form9"},
    // UNA ARAÑA TIENE OCHO PATAS: true. Singular ARAÑA and plural PATAS cannot swap places, so only one
    // sentence can be formed. Target 9.1: a fact learnt around 8-9 (six legs, as insects have, is the usual
    // mistake). Level about 9.0; adult 10 s.
    {.number = 9, .screenName = "Form9", .caption = "PREGUNTA 9",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "PATAS ARAÑA OCHO TIENE UNA"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form10"},
    // April is followed by May; Thursday is followed by Friday. Lures: miércoles (the day before, the relation
    // read backwards), sábado (two steps on), semana (what the days make up). Target 9.2: the relation 'the
    // next one' has to be carried from months to days. Level about 9.2; adult 6 s.
    {.number = 10, .screenName = "Form10", .caption = "PREGUNTA 10",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows3x1,
     .prompt = {"ABRIL es a MAYO como JUEVES es a..."},
     .options = {{"Command1", "viernes"}, {"Command4", "miércoles"}, {"Command2", "semana"}, {"Command3", "sábado"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form11"},
    // Whale, dolphin and orca are mammals that breathe air; the shark is a fish. All four live in the sea and
    // are big, so the habitat does not single one out; orca is the lure (it is called a killer whale and looks
    // fierce like a shark). Target 9.4: a class learnt at school, not the look. Level about 9.6; adult 6 s.
    {.number = 11, .screenName = "Form11", .caption = "PREGUNTA 11",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command3", "ballena"}, {"Command4", "tiburón"}, {"Command1", "delfín"}, {"Command2", "orca"}},
     .countedOption = "Command4",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form12"},
    // The opposite of escaso (scarce) is abundante. Lures: poco and raro (near-synonyms, for a child who takes
    // 'contrario' loosely), caro (what is scarce is often dear), pequeño (little in size). Target 9.6: a word
    // a 9-10-year-old has met, with its own synonyms as lures. Level about 9.8; adult 6 s.
    {.number = 12, .screenName = "Form12", .caption = "PREGUNTA 12",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo contrario de ESCASO?"},
     .options = {{"Command1", "poco"}, {"Command2", "raro"}, {"Command4", "caro"}, {"Command3", "abundante"}, {"Command5", "pequeño"}},
     .countedOption = "Command3",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form13"},
    // Ruler, thermometer and scales measure something (length, temperature, weight); the magnifying glass only
    // makes things look bigger. Lures: termómetro (the only one from the doctor), regla (the only one from
    // school). Target 9.8: the odd one by its use among four instruments. Level about 9.8; adult 8 s.
    {.number = 13, .screenName = "Form13", .caption = "PREGUNTA 13",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo,¿qué objeto no corresponde?"},
     .options = {{"Command3", "regla"}, {"Command4", "termómetro"}, {"Command2", "lupa"}, {"Command1", "balanza"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form14"},
    // Bottle, glass, cup and jug hold a liquid; the strainer lets it through. Lures: glass and cup (the only
    // ones drunk from), jug (the one that pours). Target 9.9: the odd one by its function among five kitchen
    // things. Level about 10.0; adult 10 s.
    {.number = 14, .screenName = "Form14", .caption = "PREGUNTA 14",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"En este grupo,¿qué objeto no corresponde?"},
     .options = {{"Command4", "botella"}, {"Command3", "vaso"}, {"Command5", "taza"}, {"Command1", "colador"}, {"Command2", "jarra"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form15"},
    // Toby is one of Luis's dogs and all of them are black, so Toby is black. Nothing is said about size, and
    // the facts do not say that every black dog belongs to Luis (that reverses the statement).
    {.number = 15, .screenName = "Form15", .caption = "PREGUNTA 15",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"Todos los perros de Luis son negros. Toby es un perro de Luis. ¿Qué se deduce con seguridad?"},
     .options = {{"Command1", "Toby es un perro grande."}, {"Command2", "Todos los perros negros son de Luis."}, {"Command3", "Toby es negro."}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form16"},
    // A clock measures time; a thermometer measures temperature. Lures: grados (the unit, as hours are for a
    // clock), fiebre (what it is used for at home), calor (only one end of what it measures). Target 10.3: the
    // magnitude has to be told from its unit and its uses. Level about 10.3; adult 8 s.
    {.number = 16, .screenName = "Form16", .caption = "PREGUNTA 16",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"RELOJ es a TIEMPO como TERMÓMETRO es a..."},
     .options = {{"Command3", "fiebre"}, {"Command4", "grados"}, {"Command2", "calor"}, {"Command1", "temperatura"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form17"},
    // Four pieces need three cuts: 3 x 5 = 15. The trap is 20 (one cut per piece). Target 10.5: the
    // cuts-and-pieces step catches about half of 10-year-olds. Level about 10.7; adult 12 s.
    {.number = 17, .screenName = "Form17", .caption = "PREGUNTA 17",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Hacer un corte en un tronco lleva 5\u00A0minutos. ¿Cuántos minutos se tarda en cortar el tronco en 4\u00A0trozos? Escribe solo el número."},
     .answerLiteral = "15 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form18"},
    // Each term adds 13: 64 + 13 = 77.
    {.number = 18, .screenName = "Form18", .caption = "PREGUNTA 18",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuál es el número siguiente de esta serie?  12, 25, 38, 51, 64, ...  Escribe solo el número."},
     .answerLiteral = "77 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form19"},
    // Every mountain has a top. Snow, trees and a river are usual on mountains but many lack them; nieve is the
    // strong lure for those who take the picture-book mountain for the necessary. Target 10.8: easier words
    // than row 51, same rule. Level about 10.6; adult 6 s.
    {.number = 19, .screenName = "Form19", .caption = "PREGUNTA 19",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"Una montaña siempre tiene"},
     .options = {{"Command3", "nieve"}, {"Command4", "árboles"}, {"Command1", "cima"}, {"Command2", "río"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form20"},
    // The astronomer studies stars and planets scientifically. Lures: astrólogo (the look-alike word, who reads
    // fortunes in the stars), astronauta (travels to space), meteorólogo (studies the weather). Target 11.0:
    // telling astrónomo from astrólogo. Level about 11.3; adult 10 s.
    {.number = 20, .screenName = "Form20", .caption = "PREGUNTA 20",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"¿Cómo se llama a la persona que estudia científicamente las estrellas y los planetas?"},
     .options = {{"Command2", "astronauta"}, {"Command3", "astrólogo"}, {"Command1", "meteorólogo"}, {"Command4", "astrónomo"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form21"},
    // 16, 25, 36 and 49 are squares (4 x 4, 5 x 5, 6 x 6, 7 x 7); 30 is not. Lures: 49 (the largest, far from the
    // others), 25 (the odd one read as 'ends in 5'; 30 is a multiple of 5 too). Target 11.2: the tables seen as
    // squares. Level about 11.4; adult 12 s.
    {.number = 21, .screenName = "Form21", .caption = "PREGUNTA 21",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveCross,
     .prompt = {"En este grupo, ¿qué número no corresponde?"},
     .options = {{"Command2", "25"}, {"Command3", "16"}, {"Command1", "36"}, {"Command4", "30"}, {"Command5", "49"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form22"},
    // A step is one of the equal units a staircase is made of; a link is one unit of a chain. Lures: anillo (a
    // link looks like a ring), hierro (what it is made of), candado (what a chain goes with). Target 11.3: a
    // less common word and a part-to-whole relation. Level about 11.5; adult 8 s.
    {.number = 22, .screenName = "Form22", .caption = "PREGUNTA 22",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"ESCALÓN es a ESCALERA como ESLABÓN es a..."},
     .options = {{"Command1", "hierro"}, {"Command2", "cadena"}, {"Command3", "anillo"}, {"Command4", "candado"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form23"},
    // The steps alternate +2 and +1 (A C D F G I), so next is I + 1 = J; read as 'every third letter left out'
    // (B, E, H missing) it is J as well. Lure: K (+2 again). No letter after I is near Ñ. Target 11.5:
    // alternating steps. Level about 11.4; adult 15 s.
    {.number = 23, .screenName = "Form23", .caption = "PREGUNTA 23",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  A,\u00A0C,\u00A0D,\u00A0F,\u00A0G,\u00A0I,\u00A0...  Escribe solo la letra."},
     .answerLiteral = "J ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form24"},
    // Juan is 3 parts and his brother 1 part of 32: 32 / 4 = 8 (Juan 24). Lures: 16 (halving, as if 'double'),
    // 10,7 (dividing by 3). Target 11.7: a part-whole step most 11-year-olds need a moment for. Level about
    // 11.8; adult 20 s.
    {.number = 24, .screenName = "Form24", .caption = "PREGUNTA 24",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Juan tiene el triple de años que su hermano. Entre los dos suman 32\u00A0años. ¿Cuántos años tiene su hermano? Escribe solo el número."},
     .answerLiteral = "8 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form25"},
    // The steps alternate +3 and -1: A D C F E, so next is E + 3 = H. Read as two series (A C E and D F), the
    // next term belongs to the second one, H again. Lure: G (E + 2, as if +2 each time). Target 11.9:
    // alternating steps. Level about 11.8; adult 20 s.
    {.number = 25, .screenName = "Form25", .caption = "PREGUNTA 25",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  A,\u00A0D,\u00A0C,\u00A0F,\u00A0E,\u00A0...  Escribe solo la letra."},
     .answerLiteral = "H ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form26"},
    // Backwards from Z, the steps alternate -1 and -2: Z Y W V T S, so next is S - 2 = Q. Lures: R (-1 again),
    // U (reading it forwards). The series stays above Ñ. Target 12.1: alternating steps run backwards. Level
    // about 12.2; adult 20 s.
    {.number = 26, .screenName = "Form26", .caption = "PREGUNTA 26",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  Z,\u00A0Y,\u00A0W,\u00A0V,\u00A0T,\u00A0S,\u00A0...  Escribe solo la letra."},
     .answerLiteral = "Q ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form27"},
    {.number = 27, .screenName = "Form27", .caption = "PREGUNTA 27",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure27,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form28"},
    // SI HOY ES LUNES PASADO MAÑANA SERÁ JUEVES: false (it will be Wednesday). The other readings are false too
    // (today Thursday gives Saturday; day after tomorrow Monday means today is Saturday). Target 12.4: eight
    // words to order and one step of day counting. Level about 12.2; adult 20 s.
    {.number = 28, .screenName = "Form28", .caption = "PREGUNTA 28",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "JUEVES MAÑANA ES SI LUNES SERÁ HOY PASADO"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form29"},
    // Three children stand in front of Ana and five behind her: 3 + 1 + 5 = 9. The trap is 10 (4 + 6, counting
    // Ana twice). Target 12.6: about half of 12-year-olds see the double count. Level about 12.5; adult 15 s.
    {.number = 29, .screenName = "Form29", .caption = "PREGUNTA 29",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En una fila de niños, Ana es la cuarta contando desde delante y la sexta contando desde atrás. ¿Cuántos niños hay en la fila? Escribe solo el número."},
     .answerLiteral = "9 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form30"},
    // C-U-E-R-D-A in alphabetical order is A C D E R U; the third is D. Lures: E (third letter of the word as
    // written), C (second in order). Target 12.8: six letters to sort and hold in mind. Level about 12.6;
    // adult 20 s.
    {.number = 30, .screenName = "Form30", .caption = "PREGUNTA 30",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Si ordenas alfabéticamente las letras de la palabra CUERDA, ¿qué letra queda en el tercer lugar? Escribe solo la letra."},
     .answerLiteral = "D ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form31"},
    // UN DÍA TIENE MÁS DE MIL MINUTOS: true, 24 x 60 = 1440; only one sentence can be formed. Target 12.9: the
    // truth needs a product to be estimated, and "a thousand minutes" sounds like a lot, which pulls to FALSA.
    // Level about 12.8; adult 15 s.
    {.number = 31, .screenName = "Form31", .caption = "PREGUNTA 31",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "MINUTOS MIL DÍA MÁS UN TIENE DE"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form32"},
    {.number = 32, .screenName = "Form32", .caption = "PREGUNTA 32",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure32,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form33"},
    {.number = 33, .screenName = "Form33", .caption = "PREGUNTA 33",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command3",
     .figure = Asset::Figure33,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form34"},
    // The differences double each time (+1, +2, +4, then +8), i.e. each term is twice the previous minus 1: 9
    // + 8 = 17.
    {.number = 34, .screenName = "Form34", .caption = "PREGUNTA 34",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuál es el número siguiente de esta serie?  2, 3, 5, 9, ...  Escribe solo el número."},
     .answerLiteral = "17", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form35"},
    // The steps grow by one: C D (+1) F (+2) I (+3), so next is I + 4 = M. Lures: L (+3 again), K (+2, the
    // steps read as 1, 2, 1, 2). M is below Ñ. Target 13.7: a growing step on letters, counted in the head.
    // Level about 13.5; adult 20 s.
    {.number = 35, .screenName = "Form35", .caption = "PREGUNTA 35",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  C,\u00A0D,\u00A0F,\u00A0I,\u00A0...  Escribe solo la letra."},
     .answerLiteral = "M ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form36"},
    {.number = 36, .screenName = "Form36", .caption = "PREGUNTA 36",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure36,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form37"},
    // Pencil p and book p + 5 make 7, so 2p = 2, p = 1 and the book costs 6. The trap is 5 (book 5, pencil 2:
    // a difference of 3, not 5). Target 14.0: the quick answer is wrong and about half of adolescents check
    // it. Level about 14.2; adult 20 s.
    {.number = 37, .screenName = "Form37", .caption = "PREGUNTA 37",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un libro y un lápiz cuestan juntos 7\u00A0euros. El libro cuesta 5\u00A0euros más que el lápiz. ¿Cuántos euros cuesta el libro? Escribe solo el número."},
     .answerLiteral = "6 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form38"},
    // Facing west, a half turn leaves you facing east; from east, 45 degrees to the left is north-east. Lures:
    // sudeste (turning right), sudoeste (no half turn), noroeste (no half turn and turning right). Target 14.2:
    // two turns to follow in the mind. Level about 14.0; adult 25 s.
    {.number = 38, .screenName = "Form38", .caption = "PREGUNTA 38",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"Miras hacia el oeste. Das media vuelta y después giras 45\u00A0grados a la izquierda. ¿Hacia dónde miras ahora?"},
     .options = {{"Command2", "sudeste"}, {"Command3", "sudoeste"}, {"Command4", "nordeste"}, {"Command1", "noroeste"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form39",
     .defaultOption = "Command4"},
    // 1, 3, 6, 10, 15, 21 grow by 2, 3, 4, 5, 6; the 7 breaks the steps, and without it every step fits.
    // Lures: 6 (if 1, 3, 7 is read as steps 2, 4), 21 (the largest). Target 14.3: the rule has to be found
    // with an intruder hiding it. Level about 14.0; adult 25 s.
    {.number = 39, .screenName = "Form39", .caption = "PREGUNTA 39",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué número no corresponde a esta serie?  1,\u00A03,\u00A06,\u00A07,\u00A010,\u00A015,\u00A021  Escribe solo el número."},
     .answerLiteral = "7 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form40"},
    // Efímero means short-lived, i.e. pasajero. Eterno is its opposite; sencillo (simple) and enorme (huge)
    // are unrelated.
    {.number = 40, .screenName = "Form40", .caption = "PREGUNTA 40",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"¿Qué palabra significa lo mismo que EFÍMERO?"},
     .options = {{"Command3", "eterno"}, {"Command4", "sencillo"}, {"Command1", "enorme"}, {"Command2", "pasajero"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form41"},
    // ALHAJA, HABLA and HADA share only A and H; A appears more than once in each, H exactly once (no word has
    // CH, so the H stands alone). Lures: A (in all three, but repeated), L (once in two words). Target 14.7:
    // two conditions to check across three words. Level about 14.3; adult 25 s.
    {.number = 41, .screenName = "Form41", .caption = "PREGUNTA 41",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra aparece exactamente una vez en cada una de estas tres palabras: ALHAJA, HABLA, HADA? Escribe solo la letra."},
     .answerLiteral = "H ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form42"},
    // Each term is the sum of the two before it: 2 + 7 = 9, 7 + 9 = 16, 9 + 16 = 25, 16 + 25 = 41. No step or
    // ratio fits 2, 7, 16, 25, 41. Lure: 11 or 12 (splitting 7 to 16 evenly). Target 14.8: a
    // sum-of-two rule with the gap early. Level about 14.9; adult 35 s.
    {.number = 42, .screenName = "Form42", .caption = "PREGUNTA 42",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué número falta en esta serie?  2,\u00A07,\u00A0__,\u00A016,\u00A025,\u00A041  Escribe solo el número."},
     .answerLiteral = "9 ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form43"},
    // Silence, darkness and shadow are absences (of sound, of light); noise is a presence. Two words are about
    // sound and two about light, so the senses do not single any out; darkness and silence are the lures for
    // those who pair opposites. Target 15.1: an abstract property. Level about 15.0; adult 20 s.
    {.number = 43, .screenName = "Form43", .caption = "PREGUNTA 43",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command2", "silencio"}, {"Command3", "oscuridad"}, {"Command1", "ruido"}, {"Command4", "sombra"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form44"},
    // Pages 14 to 40 both count: 40 - 14 + 1 = 27. The trap is 26 (the plain difference, which counts the
    // gaps between pages); 25 answers leaving out both ends. Target 15.2: the quick subtraction pulls a bit
    // under half of adults. Level about 15.0; adult 15 s.
    {.number = 44, .screenName = "Form44", .caption = "PREGUNTA 44",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Empecé a leer un libro al principio de la página\u00A014 y acabo de terminar la página\u00A040. ¿Cuántas páginas he leído? Escribe solo el número."},
     .answerLiteral = "27", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form45"},
    // A map represents a territory; a score represents music. Notes are what a score is made of (as a map is
    // made of signs), the piano and the musician play it, a concert is one performance of it. Target 15.4:
    // an abstract relation (representation) with a close lure. Level about 15.3; adult 20 s.
    {.number = 45, .screenName = "Form45", .caption = "PREGUNTA 45",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"MAPA es a TERRITORIO como PARTITURA es a..."},
     .options = {{"Command4", "música"}, {"Command5", "notas"}, {"Command2", "piano"}, {"Command1", "músico"}, {"Command3", "concierto"}},
     .countedOption = "Command4",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form46"},
    // Two series alternate: 1, 3, 7, 13 (steps 2, 4, 6, so next +8) and 30, 26, 22, 18 (-4); the ninth term
    // belongs to the first: 13 + 8 = 21. Lures: 14 (continuing the second series), 19 or 23 (a fixed step).
    // Target 15.6: interleaved series, one of them with growing steps. Level about 15.8; adult 40 s.
    {.number = 46, .screenName = "Form46", .caption = "PREGUNTA 46",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En esta serie, ¿cuál es el número siguiente?  1,\u00A030,\u00A03,\u00A026,\u00A07,\u00A022,\u00A013,\u00A018,\u00A0...  Escribe solo el número."},
     .answerLiteral = "21", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form47"},
    {.number = 47, .screenName = "Form47", .caption = "PREGUNTA 47",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure47,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form48"},
    // Each machine makes 1 piece every 6 minutes, so in 36 minutes it makes 6, and 9 machines make 9 x 6 = 54.
    // The traps are 36 (one piece a minute in all) and 9 (one piece per machine). Target 15.9: the rate per
    // machine has to be seen behind three equal sixes. Level about 16.1; adult 40 s.
    {.number = 48, .screenName = "Form48", .caption = "PREGUNTA 48",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Seis máquinas iguales hacen 6\u00A0piezas en 6\u00A0minutos. ¿Cuántas piezas harán 9\u00A0máquinas iguales en 36\u00A0minutos? Escribe solo el número."},
     .answerLiteral = "54", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form49"},
    // A prologue opens a book; an overture opens an opera. Preludio is a near-synonym of obertura (the same
    // kind of thing, not what it opens), orquesta plays it, telón rises after it, final is the opposite end.
    // Target 16.1: a less common word in a part-to-whole relation with a close lure. Level about 16.2; adult 15 s.
    {.number = 49, .screenName = "Form49", .caption = "Form49",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"PRÓLOGO es a LIBRO como OBERTURA es a..."},
     .options = {{"Command2", "preludio"}, {"Command5", "orquesta"}, {"Command4", "telón"}, {"Command1", "final"}, {"Command3", "ópera"}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form50"},
    // The day after the day after tomorrow is 3 days ahead, so today is Friday and Saturday is in 1 day.
    // Lures: 5 (counting from Monday to Saturday), 7 (taking 'pasado mañana' itself as Monday). Target 16.2:
    // a nested time phrase to unwind before counting. Level about 16.0; adult 30 s.
    {.number = 50, .screenName = "Form50", .caption = "PREGUNTA 50",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Si el día después de pasado mañana es lunes, ¿dentro de cuántos días será sábado? Escribe solo el número."},
     .answerLiteral = "1 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form51"},
    // Every contract creates obligations for at least one party: that is what makes it a contract. Signature,
    // witnesses, notary and seal are common but not needed (a spoken agreement is a contract too): they answer
    // 'what contracts usually have'. Target 16.4: the lures are the typical features (~40 % of adults); ~15 s.
    {.number = 51, .screenName = "Form51", .caption = "PREGUNTA 51",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"Un contrato siempre tiene"},
     .options = {{"Command4", "firma"}, {"Command3", "testigos"}, {"Command5", "notario"}, {"Command2", "sello"}, {"Command1", "obligaciones"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form52"},
    // One machine makes 1 piece every 6 minutes, so 18 machines in 30 minutes make 18 x 5 = 90. The trap
    // answers are 18 (the '6, 6, 6' pattern carried over) and 30. Target 16.6: two steps of proportion; ~40 s.
    {.number = 52, .screenName = "Form52", .caption = "PREGUNTA 52",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Si 6 máquinas iguales hacen 6 piezas en 6\u00A0minutos, ¿cuántas piezas hacen 18 de esas máquinas en 30\u00A0minutos? Escribe solo el número."},
     .answerLiteral = "90", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form53"},
    // In the worst case the first 6 socks are 2 of each colour; the 7th makes three of one colour. The traps are
    // 3 (one per colour, no worst case) and 4 (the rule for a pair, plus one). Target 16.8; ~30 s.
    {.number = 53, .screenName = "Form53", .caption = "PREGUNTA 53",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En un cajón hay muchos calcetines rojos, azules y negros mezclados. A oscuras, ¿cuántos hay que sacar como mínimo para tener con seguridad tres del mismo color? Escribe solo el número."},
     .answerLiteral = "7 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form54"},
    // Per hour the tap fills 1/6 and tap-plus-drain 1/15, so the drain empties 1/6 - 1/15 = 1/10: 10 hours. The
    // traps are 9 (15 - 6) and 21 (15 + 6). Target 17.0: a rate difference, not a sum; ~50 s.
    {.number = 54, .screenName = "Form54", .caption = "PREGUNTA 54",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Con el desagüe cerrado, un grifo llena un depósito en 6\u00A0horas; con el desagüe abierto, lo llena en 15\u00A0horas. ¿Cuántas horas tardaría el desagüe solo en vaciar el depósito lleno? Escribe solo el número."},
     .answerLiteral = "10", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form55"},
    // With g daughters and b sons: Ana sees g - 1 sisters and b brothers, so b = g - 1; Luis sees g sisters and
    // b - 1 brothers, so g = 2(b - 1). Then g = 4 (3 sons): Ana 3 and 3, Luis 4 and 2. The trap is forgetting that
    // neither counts himself or herself (answers 2 or 3). Target 17.2; ~60 s by trying small numbers.
    {.number = 55, .screenName = "Form55", .caption = "PREGUNTA 55",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Ana tiene tantos hermanos varones como hermanas. Su hermano Luis tiene el doble de hermanas que de hermanos varones. Todos son hijos de los mismos padres. ¿Cuántas hijas tienen esos padres? Escribe solo el número."},
     .answerLiteral = "4 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form56",
     .opaquePrompt = true},
    // The wall is 6 x 40 = 240 worker-days; after 20 days 120 are done and 3 workers need 40 more days: 20 + 40
    // = 60 in all. The traps are 40 (only the days after the change) and 80 (the whole job at half the crew).
    // Target 17.3; ~45 s.
    {.number = 56, .screenName = "Form56", .caption = "PREGUNTA 56",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Seis obreros tardarían 40\u00A0días en levantar un muro. Al cabo de 20\u00A0días se marchan tres de ellos y los otros siguen al mismo ritmo. ¿Cuántos días dura la obra en total, contados desde el principio? Escribe solo el número."},
     .answerLiteral = "60", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form57"},
    // Each term is the one before divided by 6, 5, 4, 3 in turn, so next is 4 / 2 = 2. No step fits (the drops
    // are 1200, 192, 36, 8). Lures: 1 (4 / 4, a ratio read as fixed), 0 (4 - 4). Target 17.5: the divisors
    // have to be found behind an awkward first ratio. Level about 17.2; adult 40 s.
    {.number = 57, .screenName = "Form57", .caption = "PREGUNTA 57",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuál es el número siguiente de esta serie? Escribe solo el número.                                 1440,\u00A0240,\u00A048,\u00A012,\u00A04,\u00A0..."},
     .answerLiteral = "2 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form58",
     // Narrow enough that the run of blanks pushes the series onto a line of its own.
     .centredPrompt = true, .promptLeft = 720, .promptWidth = 2775},
    // 'Lacónico' means saying much in few words: 'conciso'. Lánguido and melancólico sound alike and sombrío
    // answer the usual picture of a laconic (grim, silent) person; irónico answers 'dry humour'. Target 17.7: a
    // word known to about a quarter of adults, with look-alike lures; ~15 s.
    {.number = 58, .screenName = "Form58", .caption = "PREGUNTA 58",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo mismo que LACÓNICO?"},
     .options = {{"Command2", "lánguido"}, {"Command1", "melancólico"}, {"Command4", "irónico"}, {"Command3", "sombrío"}, {"Command5", "conciso"}},
     .countedOption = "Command5",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form59"},
    // If two were left-handed, that pair would have no right-hander; so there is at most one, and at least one:
    // exactly 1. The traps are 6 (half of them, 'one of each two') and 11 (taking it as 'all but one are
    // right-handed' and answering for them). Target 17.8: one step of worst-case reasoning; ~40 s.
    {.number = 59, .screenName = "Form59", .caption = "PREGUNTA 59",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En una reunión hay 12\u00A0personas; cada una es zurda o diestra. Al menos una es zurda. De cada dos personas, sean cuales sean, al menos una es diestra. ¿Cuántas personas zurdas hay? Escribe solo el número."},
     .answerLiteral = "1 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form60"},
    // Melting, freezing, boiling and condensing are changes of state, undone by heating or cooling; rusting makes
    // a new substance, the only chemical change. Heat splits the others 2 : 2 (fundir, hervir take it; congelar,
    // condensar give it off), so no lure singles one out: each lure answers a half-seen temperature rule.
    // Target 18.0: the physical/chemical distinction must be found; ~25 s.
    {.number = 60, .screenName = "Form60", .caption = "PREGUNTA 60",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command4", "congelar"}, {"Command1", "hervir"}, {"Command2", "fundir"}, {"Command3", "condensar"}, {"Command5", "oxidar"}},
     .countedOption = "Command5",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form61",
     .opaquePrompt = true},
    // Each term is the sum of the three before it (6 + 11 + 20 = 37), so 11 + 20 + 37 = 68. 57 adds only the last
    // two, 74 doubles, 54 repeats the last difference and 70 doubles the differences minus one (3, 5, 9, 17, 33),
    // which fails at the start. Target 18.2: a three-term rule behind near-doubling steps; ~60 s.
    {.number = 61, .screenName = "Form61", .caption = "PREGUNTA 61",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x3,
     .prompt = {"En esta serie, ¿cuál es el número siguiente?  1, 2, 3, 6, 11, 20, 37, ..."},
     .options = {{"Command2", "57"}, {"Command5", "70"}, {"Command3", "74"}, {"Command1", "68"}, {"Command4", "54"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form62"},
    // A conclusion is the judgment drawn from premises; a diagnosis is the judgment drawn from symptoms.
    // 'Enfermedad' is the close lure (it causes the symptom, the reverse direction), fiebre is a symptom, médico
    // who judges and tratamiento what follows. Target 18.4; ~25 s.
    {.number = 62, .screenName = "Form62", .caption = "PREGUNTA 62",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"PREMISA es a CONCLUSIÓN como SÍNTOMA es a..."},
     .options = {{"Command3", "enfermedad"}, {"Command5", "fiebre"}, {"Command2", "médico"}, {"Command4", "diagnóstico"}, {"Command1", "tratamiento"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form63"},
    // 'Exiguo' means scanty, very small; its opposite is 'abundante'. 'Escaso' is its synonym (the lure for
    // reading 'lo mismo'), 'exigente' only looks alike, so 'ninguna de las tres' is wrong. Target 18.6: a
    // low-frequency word with a look-alike; ~15 s.
    {.number = 63, .screenName = "Form63", .caption = "PREGUNTA 63",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows3x1,
     .prompt = {"¿Qué palabra significa lo contrario de EXIGUO?"},
     .options = {{"Command2", "abundante"}, {"Command4", "escaso"}, {"Command3", "exigente"}, {"Command5", "ninguna de las tres"}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form64"},
    // The angles add up to 180 degrees, so at most one is right or obtuse: every triangle has two acute angles.
    // Iguales answers the isosceles picture (a scalene has none), distintos fails the equilateral, rectos and
    // obtusos would pass 180. Target 18.8: the sum must be used as a bound; ~30 s.
    {.number = 64, .screenName = "Form64", .caption = "PREGUNTA 64",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"Todo triángulo tiene, como mínimo, dos ángulos"},
     .options = {{"Command4", "iguales"}, {"Command5", "distintos"}, {"Command3", "rectos"}, {"Command1", "agudos"}, {"Command2", "obtusos"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form65"},
    // 169, 196 and 289 are squares (13, 14 and 17 squared); 226 is not. Every surface feature splits 2 : 2
    // (odd/even, last digit 9/6, first digit 1/2) and the anagram 169/196 pairs two, so no lure is the one odd
    // answer. Target 18.9: squares past 12 x 12 must be recognised; ~40 s.
    {.number = 65, .screenName = "Form65", .caption = "PREGUNTA 65",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo, ¿qué número no corresponde?"},
     .options = {{"Command3", "196"}, {"Command1", "289"}, {"Command2", "226"}, {"Command4", "169"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form66"},
    // The four numbers add up to 4 x 7 = 28 and the five to 5 x 7,3 = 36,5, so the fifth is 8,5. The traps are
    // 7,3 (the new mean) and 0,3 or 1,5 (the change of the mean taken as the number). Target 19.1; ~50 s.
    {.number = 66, .screenName = "Form66", .caption = "PREGUNTA 66",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"La media de cuatro números es 7. Al añadir un quinto número, la media de los cinco pasa a ser 7,3. ¿Cuál es el quinto número? Escribe el resultado con coma decimal, por ejemplo 3,5."},
     .answerLiteral = "8,5", .answerTransform = AnswerTransform::None, .acceptButton = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form67"},
    // Each term is twice the last plus the one before (2 x 29 + 12 = 70), so 2 x 70 + 29 = 169. 140 doubles, 99
    // adds the last two, 168 multiplies by the ratio of about 2,4 and 152 doubles the last difference. The series
    // comes first, so it never wraps. Target 19.2: a two-term rule, with a near-miss lure at 168; ~60 s.
    {.number = 67, .screenName = "Form67", .caption = "PREGUNTA 67",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"1, 2, 5, 12, 29, 70, ...  ¿Cuál es el número siguiente en esta serie?"},
     .options = {{"Command2", "140"}, {"Command4", "99"}, {"Command5", "169"}, {"Command1", "152"}, {"Command3", "168"}},
     .countedOption = "Command5",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "form68"},
    // The discounted price is 95 % of the old one: 1083 / 0,95 = 1140 (check: 5 % of 1140 is 57). Adding 5 %
    // of 1083 (giving 1137) is the trap. Target 19.4: a reverse percentage with an awkward division; ~60 s.
    {.number = 68, .screenName = "form68", .caption = "PREGUNTA 68",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Con un descuento del 5\u00A0%, un sofá cuesta 1083\u00A0euros. ¿Cuántos euros costaba sin el descuento? Escribe solo el número, sin puntos."},
     .answerLiteral = "1140", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form69"},
    // 'Feraz' means fertile, of land: 'fértil'. Feroz, veraz, fugaz and falaz are look-alikes that a reader who
    // half knows the word is pulled to (feroz above all). Target 19.6: a rare word, known to few adults, among
    // four look-alikes; ~15 s.
    {.number = 69, .screenName = "Form69", .caption = "PREGUNTA 69",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo mismo que FERAZ?"},
     .options = {{"Command4", "feroz"}, {"Command1", "fértil"}, {"Command5", "veraz"}, {"Command3", "fugaz"}, {"Command2", "falaz"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form70"},
    // Anónimo is 'without a name'; acéfalo is 'without a head': cabeza. Cerebro is the close lure (acéfalo taken
    // as 'brainless'), cráneo and cuello are other parts of the head and neck, cuerpo what is left. Target 19.8:
    // the relation 'lacks' and a learned word; ~25 s.
    {.number = 70, .screenName = "Form70", .caption = "PREGUNTA 70",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"ANÓNIMO es a NOMBRE como ACÉFALO es a..."},
     .options = {{"Command3", "cerebro"}, {"Command4", "cráneo"}, {"Command5", "cuello"}, {"Command1", "cuerpo"}, {"Command2", "cabeza"}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form71"},
    // One patch grows to the whole pond, 64 times its size, in 6 days. Two patches start at twice the size, so
    // they need one doubling less: 5 days. The trap is 3 (halving the time). Target 20.0: the doubling has to be
    // seen as a step, not a share; ~45 s.
    {.number = 71, .screenName = "Form71", .caption = "PREGUNTA 71",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Una mancha de algas duplica su tamaño cada día y, sola, tarda 6\u00A0días en cubrir un estanque. ¿Cuántos días tardan en cubrirlo dos manchas iguales a esa que empiezan a crecer a la vez? Escribe solo el número."},
     .answerLiteral = "5 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form72"},
    // If A is equal to, parallel to, different from or perpendicular to B, then B is so to A; 'múltiplo de' turns
    // round (B is a divisor). Every other property splits them: reflexive and transitive (igual, paralelo,
    // múltiplo) against neither (distinto, perpendicular); igual/distinto and paralelo/perpendicular pair as
    // opposites. Target 20.2; ~40 s.
    {.number = 72, .screenName = "Form72", .caption = "PREGUNTA 72",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"En este grupo, ¿qué relación no corresponde?"},
     .options = {{"Command4", "igual a"}, {"Command1", "múltiplo de"}, {"Command2", "paralelo a"}, {"Command3", "distinto de"}, {"Command5", "perpendicular a"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form73",
     .promptName = "E"},
    // Over a distance d each way the time is d/20 + d/60 = d/15 for 2d, so the mean speed is 30 km/h. The trap
    // is 40 (the mean of the two speeds), which ignores the longer time spent climbing. Target 20.3; ~50 s.
    {.number = 73, .screenName = "Form73", .caption = "PREGUNTA 73",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un ciclista sube una cuesta a 20\u00A0km/h y la baja por el mismo camino a 60\u00A0km/h. ¿Cuál es su velocidad media en todo el recorrido, en km/h? Escribe solo el número."},
     .answerLiteral = "30", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form74"},
    // The word is read backwards and its letters then move three, two and one places (PRT: TRP, WTQ; SPQ: QPS,
    // TRT), so PPP is SRQ. Read forwards no shift fits (P goes to W, T to Q), no letter-for-letter code fits
    // (P becomes Q and R), and every other position-to-position reading fails one example. All letters lie after
    // O, clear of the Ñ. Target 20.5: two steps, the reversal hidden; ~90 s.
    {.number = 74, .screenName = "Form74", .caption = "PREGUNTA 74",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En un código, PRT se escribe WTQ y SPQ se escribe TRT. ¿Cómo se escribe PPP en ese código? Escribe las tres letras seguidas, sin espacios."},
     .answerLiteral = "SRQ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form75"},
    // The code reverses the number and changes every digit d into 9 - d (305: 503, 496; 81726: 62718, 37281), so
    // 79873785 becomes 41262102. The examples have three and five digits, so no block-by-block reading fits
    // them; reversing alone or changing alone fails one example. Target 20.7: two steps to find; ~90 s.
    {.number = 75, .screenName = "Form75", .caption = "PREGUNTA 75",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En un código, 305 se escribe 496 y 81726 se escribe 37281. ¿Cómo se escribe 79873785 en ese código? Escribe solo las cifras, sin espacios."},
     .answerLiteral = "41262102", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form76"},
    // The dry matter, 1 % of 400 = 4 kilos, does not change; after drying it is 2 % of the weight, so the
    // cucumbers weigh 4 / 0,02 = 200 kilos. The trap is 396 (taking 1 % of the weight away). Target 20.8: the
    // answer defies the first impression, and the step is to hold the dry part fixed; ~60 s.
    {.number = 76, .screenName = "Form76", .caption = "PREGUNTA 76",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un montón de 400\u00A0kilos de pepinos tiene un 99\u00A0% de agua. Al secarse al sol pierden agua, y el agua pasa a ser el 98\u00A0% de su peso. ¿Cuántos kilos pesan ahora? Escribe solo el número."},
     .answerLiteral = "200", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form77"},
    // Either Bruno is married (then he looks at Carla, who is not) or he is not (then Ana, married, looks at
    // him): in both cases yes. 'No se puede saber' answers the missing fact about Bruno, 'Solo si Bruno está
    // casado' sees only one of the two cases. Target 21.0: the case split is rarely made; ~45 s.
    {.number = 77, .screenName = "Form77", .caption = "PREGUNTA 77",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"Ana mira a Bruno y Bruno mira a Carla. Ana está casada y Carla no. ¿Hay alguna persona casada mirando a otra que no lo está?"},
     .options = {{"Command3", "No se puede saber."}, {"Command1", "Sí."}, {"Command2", "Solo si Bruno está casado."}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form78"},
    // If Carmen told the truth, Ana would lie, so Berta would tell the truth: against Carmen. So Carmen lies,
    // Berta tells the truth and Ana lies; only Berta. 'Ana y Carmen' is where trusting Ana first leads (and
    // fails), 'Solo Carmen' takes the longest claim at its word. Target 21.2; ~70 s.
    {.number = 78, .screenName = "Form78", .caption = "PREGUNTA 78",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"Cada una de estas tres personas o dice la verdad o miente. Ana dice: «Berta miente». Berta dice: «Carmen miente». Carmen dice: «Ana y Berta mienten». ¿Qué afirmación es necesariamente cierta?"},
     .options = {{"Command3", "Ana y Carmen dicen la verdad."}, {"Command2", "Solo Carmen dice la verdad."}, {"Command1", "Solo Berta dice la verdad."}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form79"},
    // Passing the post takes the train's own length: 250 m in 10 s, 25 m/s. In 32 s it runs 800 m, which is
    // the bridge plus the train, so the bridge is 550 m. The trap is 800 (forgetting the train's length).
    // Target 21.3: the speed must come from the post; ~70 s.
    {.number = 79, .screenName = "Form79", .caption = "PREGUNTA 79",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un tren de 250\u00A0metros tarda 10\u00A0segundos en pasar ante un poste y 32\u00A0segundos en cruzar un puente, desde que entra la locomotora hasta que sale el último vagón. ¿Cuántos metros mide el puente? Escribe solo el número."},
     .answerLiteral = "550", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form80"},
    // The differences are the primes 3, 5, 7, 11, so the next is 28 + 13 = 41. The first four terms are n x n + 1
    // (2, 5, 10, 17), a trap that breaks at 28 and pulls to 37; 39 repeats the difference 11 and 45 doubles the
    // last gap. The series comes first, so it never wraps. Target 21.6; ~60 s.
    {.number = 80, .screenName = "Form80", .caption = "PREGUNTA 80",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"2, 5, 10, 17, 28, ...  ¿Cuál es el número siguiente en esta serie? Escribe solo el número."},
     .answerLiteral = "41", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form81"},
    // 'Abstruso' means hard to understand; its opposite is 'diáfano' (clear, transparent). Confuso is a synonym
    // (the lure for reading 'lo mismo'), abstracto, absurdo and obtuso look and sound alike. Target 21.8: two
    // rare words and look-alike lures; ~20 s.
    {.number = 81, .screenName = "Form81", .caption = "PREGUNTA 81",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"¿Qué palabra significa lo contrario de ABSTRUSO?"},
     .options = {{"Command3", "abstracto"}, {"Command4", "confuso"}, {"Command5", "absurdo"}, {"Command2", "diáfano"}, {"Command1", "obtuso"}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form82"},
    // A weighing has three outcomes (left, right, balance), so it can split the coins into three groups:
    // k weighings settle 3^k coins and 729 = 3^6, so 6 (5 settle only 243). Halving gives the traps 10 or 9.
    // Target 21.9: the three-way split is the insight; ~60 s.
    {.number = 82, .screenName = "Form82", .caption = "PREGUNTA 82",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Entre 729 monedas de aspecto idéntico hay una falsa que pesa más que las demás. Con una balanza de dos platos y sin pesas, ¿cuántas pesadas hacen falta como mínimo para encontrarla con seguridad? Escribe solo el número."},
     .answerLiteral = "6 ", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form83"},
    // Cubes with two painted faces lie on the edges, not at the corners: the 4 edges of length 4 give 2 each,
    // the 4 of length 3 give 1 each and the edges of length 2 none: 8 + 4 = 12. The traps are 8 (the corners,
    // three faces) and 4 (the one-face cubes). Target 22.1: a spatial count with a 2-thick block; ~70 s.
    {.number = 83, .screenName = "Form83", .caption = "PREGUNTA 83",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un bloque de madera de 2 × 3 × 4\u00A0cm se pinta entero por fuera y después se corta en 24 cubitos de 1\u00A0cm de lado. ¿Cuántos cubitos tienen exactamente dos caras pintadas? Escribe solo el número."},
     .answerLiteral = "12", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form84"},
    {.number = 84, .screenName = "Form84", .caption = "PREGUNTA 84",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command3",
     .figure = Asset::Figure84,
     .skipPicture = "Picture3", .skipLabel = "Label2", .nextScreen = "Form85"},
    // Some voter does not pay, and every voter is a member, so some member does not pay. 'Todos los socios
    // pueden votar' turns the 'only' round; 'Algunos que no pagan no son socios' is the belief the story invites
    // but nothing forces it. Target 22.4: two negatives to untangle; ~60 s.
    {.number = 85, .screenName = "Form85", .caption = "PREGUNTA 85",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"En un club, nadie que no sea socio puede votar, y no todos los que votan pagan la cuota. ¿Qué afirmación es necesariamente cierta?"},
     .options = {{"Command3", "Todos los socios pueden votar."}, {"Command2", "Algunos socios no pagan la cuota."}, {"Command1", "Algunos que no pagan no son socios."}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form86"},
    // 'Alguno' holds in at least one case, 'todos' in every case; 'posible' is true in at least one case,
    // 'necesario' in every one. Imposible answers the opposite (alguno : ninguno), probable a mere step up
    // (alguno : muchos), dudoso the doubt. Target 22.6: quantifiers mapped onto modality; ~30 s.
    {.number = 86, .screenName = "Form86", .caption = "PREGUNTA 86",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"ALGUNO es a TODOS como POSIBLE es a..."},
     .options = {{"Command5", "imposible"}, {"Command4", "necesario"}, {"Command1", "probable"}, {"Command2", "dudoso"}},
     .countedOption = "Command4",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form87"},
    // Same direction: the relative speed is 90 - 18 = 72 km/h = 20 m/s, and the front train must gain both
    // lengths, 300 m: 15 s. The traps are 12 (300 m at 90 km/h), 10 (the speeds added) and 5 or 10 (one length).
    // Target 22.8: three steps (difference of speeds, both lengths, units); ~90 s.
    {.number = 87, .screenName = "Form87", .caption = "PREGUNTA 87",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un tren de 200\u00A0m a 90\u00A0km/h adelanta a otro de 100\u00A0m que va a 18\u00A0km/h en el mismo sentido. ¿Cuántos segundos pasan desde que el primero alcanza la cola del segundo hasta que lo deja atrás del todo? Escribe solo el número."},
     .answerLiteral = "15", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form88"},
    // Unseen, the first ball changes nothing: 3/5 x 2/4 + 2/5 x 1/4 = 8/20 = 2/5, as for the first draw. The
    // traps are 1/4 (as if a blue were gone), 1/2 (the two cases taken as equal) and 1/3. Target 22.9: the
    // symmetry goes against intuition, and the case sum is long; ~70 s.
    {.number = 88, .screenName = "Form88", .caption = "PREGUNTA 88",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Una bolsa tiene 3\u00A0bolas rojas y 2\u00A0azules. Se saca una bola y se tira sin mirarla; después se saca otra. ¿Qué probabilidad hay de que esta segunda sea azul? Escribe la fracción simplificada con una barra, por ejemplo 3/4."},
     .answerLiteral = "2/5 ", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form89"},
    // The minute hand gains 11 laps on the hour hand in 12 hours and passes each right angle twice per lap: 22.
    // 24 is 'twice an hour', 12 'once an hour', 44 counts four per lap and 23 'loses one at three o'clock'; at
    // both ends the hands overlap, so no end is in doubt. Target 23.2: the relative lap is the insight; ~90 s.
    {.number = 89, .screenName = "Form89", .caption = "PREGUNTA 89",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"Entre las 12\u00A0del mediodía y las 12\u00A0de la noche, ¿cuántas veces forman un ángulo recto la aguja de las horas y la de los minutos de un reloj?"},
     .options = {{"Command5", "24"}, {"Command1", "44"}, {"Command4", "12"}, {"Command2", "23"}, {"Command3", "22"}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form90"},
    // EL MILLONÉSIMO SEGUNDO DEL AÑO CAE EN ENERO: a day has 86 400 seconds, so a million is 11,6 days, 12 January:
    // true, against the feeling that a million seconds is months. No other order of the words makes sense.
    // Target 23.2, though the two buttons give chance half the people; ~45 s.
    {.number = 90, .screenName = "Form90", .caption = "PREGUNTA 90",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "AÑO ENERO SEGUNDO CAE EL DEL MILLONÉSIMO EN"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form91"},

    };
}

} // namespace

const std::vector<QuestionScreen> &questionBank()
{
    static const std::vector<QuestionScreen> bank = makeBank();
    return bank;
}

const QuestionScreen *findQuestion(QStringView screenName)
{
    static const QHash<QString, const QuestionScreen *> byName = [] {
        QHash<QString, const QuestionScreen *> index;
        for (const QuestionScreen &q : questionBank())
            index.insert(q.screenName, &q);
        return index;
    }();
    return byName.value(screenName.toString(), nullptr);
}

int QuestionScreen::countedIndex() const
{
    for (size_t i = 0; i < options.size(); ++i)
        if (options[i].name == countedOption)
            return int(i);
    return -1;
}

QString fitToWidth(const QString &text, int width)
{
    // Width in characters (code points), so "ñ" or any letter outside
    // the basic plane counts as one.
    QString fitted;
    int count = 0;
    for (auto it = text.cbegin(); it != text.cend() && count < width; ++it, ++count) {
        fitted += *it;
        if (it->isHighSurrogate() && std::next(it) != text.cend() && std::next(it)->isLowSurrogate())
            fitted += *++it;
    }
    return fitted + QString(width - count, QLatin1Char(' '));
}

namespace {

QString upperCaseEachLetter(const QString &text)
{
    // Letter by letter, so that the width never changes ("ß" stays one
    // character instead of becoming "SS").
    QString result;
    const QList<uint> points = text.toUcs4();
    for (uint cp : points) {
        const char32_t upper = QChar::toUpper(cp);
        result += QString::fromUcs4(&upper, 1);
    }
    return result;
}

QString removeLeadingBlanks(const QString &text)
{
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    return text.mid(i);
}

} // namespace

bool AcceptsEntry(const QuestionScreen &question, const QString &text)
{
    QString fitted = fitToWidth(text, question.answerWidth());
    switch (question.answerTransform) {
    case AnswerTransform::None: break;
    case AnswerTransform::UpperCase: fitted = upperCaseEachLetter(fitted); break;
    case AnswerTransform::Second: fitted = removeLeadingBlanks(fitted); break;
    }
    return fitted == question.answerLiteral;
}

} // namespace qorvanel
