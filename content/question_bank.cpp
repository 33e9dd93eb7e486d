// The ninety question screens. Each row is one QuestionScreen: the answer
// key (options in reading order, the counted option or the accepted literal),
// the item's wording and the few layout details that differ. The screen
// builder (screens/question_screen_builder.cpp) lays any row out.
//
// Typed answers: the text of "numero" is fitted to the literal's width and
// compared character by character, so "27 " accepts 27 with or without one
// blank after it. The Second transform removes leading blanks (see
// AcceptsEntry); the fitted width is kept, so an entry that began with a
// blank still fails, as everywhere else.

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
    // Every shoe has a sole. Loafers have no laces, flat shoes and trainers no real heel, most shoes no
    // buckle, and many are made of cloth or plastic, not leather.
    {.number = 4, .screenName = "Form4", .caption = "PREGUNTA 4",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"Un zapato siempre tiene"},
     .options = {{"Command1", "cordones"}, {"Command5", "tacón"}, {"Command3", "suela"}, {"Command4", "hebilla"}, {"Command2", "cuero"}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form5"},
    // Each term is 3 less than the one before: 15 - 3 = 12.
    {.number = 5, .screenName = "Form5", .caption = "PREGUNTA 5",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"27, 24, 21, 18, 15, ...", "¿Qué número sigue en la serie? Escribe solo el número."},
     .answerLiteral = "12 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form6"},
    // LA LECHE ES DE COLOR NEGRO — false, milk is white.
    {.number = 6, .screenName = "Form6", .caption = "PREGUNTA 6",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "NEGRO DE LECHE COLOR ES LA"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form7"},
    // EL FUEGO ES FRÍO — false, fire is hot.
    {.number = 7, .screenName = "Form7", .caption = "PREGUNTA 7",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "FRÍO ES FUEGO EL"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form8"},
    // 15 - 6 = 9.
    {.number = 8, .screenName = "Form8", .caption = "PREGUNTA 8",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Tenía 15 euros y gasté 6. ¿Cuántos euros me quedan? Escribe solo el número."},
     .answerLiteral = "9 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form9"},
    // LOS PÁJAROS TIENEN PLUMAS — true, birds have feathers.
    {.number = 9, .screenName = "Form9", .caption = "PREGUNTA 9",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "PLUMAS PÁJAROS TIENEN LOS"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form10"},
    // A shoe is the garment that covers the foot; a glove is the garment that covers the hand. A finger
    // belongs to the hand, the arm is attached to it, and a wristwatch is worn on the wrist, not a covering
    // of the hand.
    {.number = 10, .screenName = "Form10", .caption = "PREGUNTA 10",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows3x1,
     .prompt = {"PIE es a ZAPATO como MANO es a..."},
     .options = {{"Command1", "guante"}, {"Command4", "dedo"}, {"Command2", "brazo"}, {"Command3", "reloj de pulsera"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form11"},
    // Pear, grape and melon are fruits; a chair is furniture.
    {.number = 11, .screenName = "Form11", .caption = "PREGUNTA 11",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command3", "pera"}, {"Command4", "silla"}, {"Command1", "uva"}, {"Command2", "melón"}},
     .countedOption = "Command4",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form12"},
    // The opposite of generous is stingy (tacaño). Kind, rich, cheerful and brave are not opposites of
    // generous.
    {.number = 12, .screenName = "Form12", .caption = "PREGUNTA 12",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo contrario de GENEROSO?"},
     .options = {{"Command1", "amable"}, {"Command2", "rico"}, {"Command4", "alegre"}, {"Command3", "tacaño"}, {"Command5", "valiente"}},
     .countedOption = "Command3",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form13"},
    // Hammer, saw and pliers are tools; a scarf is a piece of clothing.
    {.number = 13, .screenName = "Form13", .caption = "PREGUNTA 13",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo,¿qué objeto no corresponde?"},
     .options = {{"Command3", "martillo"}, {"Command4", "sierra"}, {"Command2", "bufanda"}, {"Command1", "alicates"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form14"},
    // Violin, guitar, harp and double bass are string instruments; the drum is a percussion instrument with
    // no strings.
    {.number = 14, .screenName = "Form14", .caption = "PREGUNTA 14",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"En este grupo,¿qué objeto no corresponde?"},
     .options = {{"Command4", "violín"}, {"Command3", "guitarra"}, {"Command5", "arpa"}, {"Command1", "tambor"}, {"Command2", "contrabajo"}},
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
    // Water relieves thirst; food relieves hunger. Plate, kitchen and salt are things associated with food,
    // not the need it satisfies.
    {.number = 16, .screenName = "Form16", .caption = "PREGUNTA 16",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"AGUA es a SED como COMIDA es a..."},
     .options = {{"Command3", "plato"}, {"Command4", "cocina"}, {"Command2", "sal"}, {"Command1", "hambre"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form17"},
    // 5 x 3 = 15.
    {.number = 17, .screenName = "Form17", .caption = "PREGUNTA 17",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un lápiz cuesta 3 euros. ¿Cuántos euros cuestan 5 lápices? Escribe solo el número."},
     .answerLiteral = "15 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form18"},
    // Each term adds 13: 64 + 13 = 77.
    {.number = 18, .screenName = "Form18", .caption = "PREGUNTA 18",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuál es el número siguiente de esta serie?  12, 25, 38, 51, 64, ...  Escribe solo el número."},
     .answerLiteral = "77 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form19"},
    // Every book has pages. Many books have no pictures, paperbacks have soft covers, and many novels have no
    // table of contents.
    {.number = 19, .screenName = "Form19", .caption = "PREGUNTA 19",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"Un libro siempre tiene"},
     .options = {{"Command3", "dibujos"}, {"Command4", "tapas duras"}, {"Command1", "páginas"}, {"Command2", "índice"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form20"},
    // The plumber (fontanero) repairs pipes and taps. A carpenter works wood, an electrician wiring, a
    // bricklayer builds walls.
    {.number = 20, .screenName = "Form20", .caption = "PREGUNTA 20",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"¿Cómo se llama a la persona cuyo oficio es arreglar tuberías y grifos?"},
     .options = {{"Command2", "carpintero"}, {"Command3", "electricista"}, {"Command1", "albañil"}, {"Command4", "fontanero"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form21"},
    // Mars, Venus, Jupiter and Saturn are planets; the Moon is a satellite of the Earth, not a planet.
    {.number = 21, .screenName = "Form21", .caption = "PREGUNTA 21",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveCross,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command2", "Marte"}, {"Command3", "Venus"}, {"Command1", "Júpiter"}, {"Command4", "Luna"}, {"Command5", "Saturno"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form22"},
    // Bajo is the opposite of alto; lento is the opposite of rápido. Veloz is a synonym; corto and pequeño
    // are opposites of other adjectives (largo, grande).
    {.number = 22, .screenName = "Form22", .caption = "PREGUNTA 22",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"ALTO es a BAJO como RÁPIDO es a..."},
     .options = {{"Command1", "veloz"}, {"Command2", "lento"}, {"Command3", "corto"}, {"Command4", "pequeño"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form23"},
    // The series skips one letter each time: B (c) D (e) F (g) H (i) J.
    {.number = 23, .screenName = "Form23", .caption = "PREGUNTA 23",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  B, D, F, H, ...  Escribe la letra."},
     .answerLiteral = "J ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form24"},
    // Juan's age is twice his brother's, so the brother is 16 / 2 = 8.
    {.number = 24, .screenName = "Form24", .caption = "PREGUNTA 24",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Juan tiene el doble de años que su hermano. Juan tiene 16 años. ¿Cuántos años tiene su hermano? Escribe solo el número."},
     .answerLiteral = "8 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form25"},
    // Pairs of consecutive letters with one letter skipped between pairs: AB (c) DE (f) GH, so after G comes
    // H.
    {.number = 25, .screenName = "Form25", .caption = "PREGUNTA 25",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  A, B, D, E, G, ...  Escribe la letra."},
     .answerLiteral = "H ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form26"},
    // The series goes backwards through the alphabet skipping one letter each time: Y (x) W (v) U (t) S (r)
    // Q.
    {.number = 26, .screenName = "Form26", .caption = "PREGUNTA 26",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  Y, W, U, S, ...  Escribe la letra."},
     .answerLiteral = "Q ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form27"},
    {.number = 27, .screenName = "Form27", .caption = "PREGUNTA 27",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure27,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form28"},
    // EL AGUA HIERVE A DIEZ GRADOS — false, water boils at about 100 degrees, not 10.
    {.number = 28, .screenName = "Form28", .caption = "PREGUNTA 28",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "GRADOS HIERVE DIEZ EL A AGUA"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form29"},
    // 36 / 4 = 9.
    {.number = 29, .screenName = "Form29", .caption = "PREGUNTA 29",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En una caja hay 36 huevos colocados en 4 filas iguales. ¿Cuántos huevos hay en cada fila? Escribe solo el número."},
     .answerLiteral = "9 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form30"},
    // D-E-D-I-C-A-D-O: D appears three times, every other letter once.
    {.number = 30, .screenName = "Form30", .caption = "PREGUNTA 30",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra aparece más veces en la palabra DEDICADO? Escribe la letra."},
     .answerLiteral = "D ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form31"},
    // UNA SEMANA TIENE SIETE DÍAS — true.
    {.number = 31, .screenName = "Form31", .caption = "PREGUNTA 31",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "DÍAS SEMANA SIETE TIENE UNA"},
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
    // Each step moves three letters forward (two skipped): A (b c) D (e f) G (h i) J (k l) M.
    {.number = 35, .screenName = "Form35", .caption = "PREGUNTA 35",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  A, D, G, J, ...  Escribe la letra."},
     .answerLiteral = "M ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form36"},
    {.number = 36, .screenName = "Form36", .caption = "PREGUNTA 36",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure36,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form37"},
    // Pedro + (Pedro + 4) = 16, so Pedro is 6 and María 10.
    {.number = 37, .screenName = "Form37", .caption = "PREGUNTA 37",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"María tiene 4 años más que Pedro. Entre los dos suman 16 años. ¿Cuántos años tiene Pedro? Escribe solo el número."},
     .answerLiteral = "6 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form38"},
    // A doctor works in a hospital; a teacher works in a school. Pupil is the person he serves, book and
    // blackboard are things he uses, not his workplace.
    {.number = 38, .screenName = "Form38", .caption = "PREGUNTA 38",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"MÉDICO es a HOSPITAL como MAESTRO es a..."},
     .options = {{"Command2", "alumno"}, {"Command3", "libro"}, {"Command4", "escuela"}, {"Command1", "pizarra"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form39",
     .defaultOption = "Command4"},
    // 1, 4, 9, 16, 25 and 36 are the squares of 1 to 6; 7 is not a square.
    {.number = 39, .screenName = "Form39", .caption = "PREGUNTA 39",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué número no corresponde a esta serie?  1, 4, 7, 9, 16, 25, 36  Escribe solo el número."},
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
    // HACHA has H, A, C; MOHO has M, O, H; LECHUZA contains H. A and C are not in MOHO, so H is the only
    // letter common to all three.
    {.number = 41, .screenName = "Form41", .caption = "PREGUNTA 41",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra aparece en las tres palabras HACHA, LECHUZA y MOHO? Escribe la letra."},
     .answerLiteral = "H ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form42"},
    // Each term is the previous one divided by 3: 81, 27, 9, 3, 1.
    {.number = 42, .screenName = "Form42", .caption = "PREGUNTA 42",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué número falta en esta serie?  81, 27, __, 3, 1  Escribe solo el número."},
     .answerLiteral = "9 ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form43"},
    // Square, triangle and rectangle are flat figures with straight sides; the sphere is a solid
    // (three-dimensional) and round.
    {.number = 43, .screenName = "Form43", .caption = "PREGUNTA 43",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command2", "cuadrado"}, {"Command3", "triángulo"}, {"Command1", "esfera"}, {"Command4", "rectángulo"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form44"},
    // From 9:15 to 9:42 is 42 - 15 = 27 minutes.
    {.number = 44, .screenName = "Form44", .caption = "PREGUNTA 44",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un tren sale a las 9:15 y llega a su destino a las 9:42 del mismo día. ¿Cuántos minutos dura el viaje? Escribe solo el número."},
     .answerLiteral = "27", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form45"},
    // A link is one of the repeated units that make up a chain; a step is one of the repeated units that make
    // up a staircase. Foot and climbing relate to using it, wood is a material, and the handrail is another
    // component, not the whole.
    {.number = 45, .screenName = "Form45", .caption = "PREGUNTA 45",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"ESLABÓN es a CADENA como PELDAÑO es a..."},
     .options = {{"Command4", "escalera"}, {"Command5", "pie"}, {"Command2", "madera"}, {"Command1", "subida"}, {"Command3", "barandilla"}},
     .countedOption = "Command4",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form46"},
    // The differences grow by one each time (+1, +2, +3, +4, +5), so the next difference is +6: 15 + 6 = 21.
    {.number = 46, .screenName = "Form46", .caption = "PREGUNTA 46",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En esta serie, ¿cuál es el número siguiente?  0, 1, 3, 6, 10, 15, ...  Escribe solo el número."},
     .answerLiteral = "21", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form47"},
    {.number = 47, .screenName = "Form47", .caption = "PREGUNTA 47",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure47,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form48"},
    // One notebook costs 12 / 4 = 3 euros, so 18 notebooks cost 18 x 3 = 54 euros.
    {.number = 48, .screenName = "Form48", .caption = "PREGUNTA 48",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Si 4 cuadernos cuestan 12 euros, ¿cuántos euros cuestan 18 cuadernos iguales? Escribe solo el número."},
     .answerLiteral = "54", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form49"},
    // A 'bandada' is a group of birds; a group of sheep is a 'rebaño'. Wool, shepherd, lamb and meadow are
    // related to sheep but are not the group they form.
    {.number = 49, .screenName = "Form49", .caption = "Form49",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"PÁJARO es a BANDADA como OVEJA es a..."},
     .options = {{"Command2", "lana"}, {"Command5", "pastor"}, {"Command4", "cordero"}, {"Command1", "prado"}, {"Command3", "rebaño"}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form50"},
    // If the day before yesterday was Sunday, today is Tuesday, so Wednesday is tomorrow: in 1 day.
    {.number = 50, .screenName = "Form50", .caption = "PREGUNTA 50",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Si anteayer fue domingo, ¿dentro de cuántos días será miércoles? Escribe solo el número."},
     .answerLiteral = "1 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form51"},
    // Every river runs along a bed (cauce); many rivers have fish, bridges, boats or dams, but none of these
    // is necessary.
    {.number = 51, .screenName = "Form51", .caption = "PREGUNTA 51",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"Un río siempre tiene"},
     .options = {{"Command4", "peces"}, {"Command3", "puentes"}, {"Command5", "barcos"}, {"Command2", "presas"}, {"Command1", "cauce"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form52"},
    // An hour is three times 20 minutes, so the car covers 3 x 30 = 90 km.
    {.number = 52, .screenName = "Form52", .caption = "PREGUNTA 52",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un coche recorre 30 km en 20 minutos. A la misma velocidad, ¿cuántos kilómetros recorre en una hora? Escribe solo el número."},
     .answerLiteral = "90", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form53"},
    // There are 2 people in front of Marta and 4 behind her: 2 + 1 + 4 = 7 (the trap answer 8 counts Marta
    // twice).
    {.number = 53, .screenName = "Form53", .caption = "PREGUNTA 53",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En una fila, Marta es la tercera empezando por delante y la quinta empezando por detrás. ¿Cuántas personas hay en la fila? Escribe solo el número."},
     .answerLiteral = "7 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form54"},
    // In one minute the taps fill 1/30 + 1/15 = 3/30 = 1/10 of the tank, so together they need 10 minutes.
    {.number = 54, .screenName = "Form54", .caption = "PREGUNTA 54",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un grifo llena un depósito en 30 minutos y otro grifo lo llena en 15 minutos. Si se abren los dos a la vez, ¿en cuántos minutos se llena el depósito vacío? Escribe solo el número."},
     .answerLiteral = "10", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form55"},
    // The three boys share the same single sister, so there are 3 sons and 1 daughter: 4 children (the trap
    // answer is 6).
    {.number = 55, .screenName = "Form55", .caption = "PREGUNTA 55",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Una pareja tiene tres hijos varones y cada uno de ellos tiene una sola hermana. ¿Cuántos hijos e hijas tiene la pareja en total? Escribe solo el número."},
     .answerLiteral = "4 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form56",
     .opaquePrompt = true},
    // The wall takes 3 x 20 = 60 worker-days, so one worker alone needs 60 days.
    {.number = 56, .screenName = "Form56", .caption = "PREGUNTA 56",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Tres obreros levantan un muro en 20 días. Trabajando al mismo ritmo, ¿cuántos días tardaría un solo obrero en levantar el mismo muro? Escribe solo el número."},
     .answerLiteral = "60", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form57"},
    // Reading left to right, the letter right after each A is C, D, B, C: a C follows an A twice (1st-2nd and
    // 10th-11th letters); the two cases 'C A' are the reverse order and do not count.
    {.number = 57, .screenName = "Form57", .caption = "PREGUNTA 57",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuántas veces aparece una C inmediatamente después de una A? Escribe solo el número.                                 A C B A D C A B C A C D"},
     .answerLiteral = "2 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form58",
     // Narrow enough that the run of blanks pushes the series onto a line of its own.
     .centredPrompt = true, .promptLeft = 720, .promptWidth = 2775},
    // 'Obstinado' means stubborn, the same as 'terco'; clever, quiet, quick and kind have unrelated meanings.
    {.number = 58, .screenName = "Form58", .caption = "PREGUNTA 58",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo mismo que OBSTINADO?"},
     .options = {{"Command2", "listo"}, {"Command1", "callado"}, {"Command4", "rápido"}, {"Command3", "amable"}, {"Command5", "terco"}},
     .countedOption = "Command5",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form59"},
    // C-A-R-P-E-T-A: only A appears twice; C, R, P, E and T appear once each.
    {.number = 59, .screenName = "Form59", .caption = "PREGUNTA 59",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuántas letras distintas aparecen exactamente dos veces en la palabra CARPETA? Escribe solo el número."},
     .answerLiteral = "1 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form60"},
    // Whale, dolphin, sperm whale and orca are cetaceans (mammals); the shark is a fish. All five live in the
    // sea, so that does not single any out.
    {.number = 60, .screenName = "Form60", .caption = "PREGUNTA 60",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command4", "ballena"}, {"Command1", "delfín"}, {"Command2", "cachalote"}, {"Command3", "orca"}, {"Command5", "tiburón"}},
     .countedOption = "Command5",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form61",
     .opaquePrompt = true},
    // The differences are 4, 6, 8, 10, so the next one is 12: 30 + 12 = 42 (also 1x2, 2x3, 3x4, 4x5, 5x6,
    // 6x7). The other numbers break the pattern.
    {.number = 61, .screenName = "Form61", .caption = "PREGUNTA 61",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x3,
     .prompt = {"En esta serie, ¿cuál es el número siguiente?  2, 6, 12, 20, 30, ..."},
     .options = {{"Command2", "40"}, {"Command5", "36"}, {"Command3", "44"}, {"Command1", "42"}, {"Command4", "48"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form62"},
    // A thermometer measures temperature; a scale measures weight. 'Kilo' is a unit (the analogue of
    // 'grado'), 'báscula' is another scale, and balance and market are only associations.
    {.number = 62, .screenName = "Form62", .caption = "PREGUNTA 62",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"TERMÓMETRO es a TEMPERATURA como BALANZA es a..."},
     .options = {{"Command3", "kilo"}, {"Command5", "báscula"}, {"Command2", "equilibrio"}, {"Command4", "peso"}, {"Command1", "mercado"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form63"},
    // 'Diligente' means careful and hard-working; its opposite is 'negligente' (careless). 'Inteligente' only
    // sounds similar and 'decidido' is unrelated, so 'none of the three' is wrong.
    {.number = 63, .screenName = "Form63", .caption = "PREGUNTA 63",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows3x1,
     .prompt = {"¿Qué palabra significa lo contrario de DILIGENTE?"},
     .options = {{"Command2", "negligente"}, {"Command4", "inteligente"}, {"Command3", "decidido"}, {"Command5", "ninguna de las tres"}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form64"},
    // Every game is defined by its rules; many games have no ball, no board, no referee, and some end without
    // a winner (draws, cooperative games).
    {.number = 64, .screenName = "Form64", .caption = "PREGUNTA 64",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"Un juego siempre tiene"},
     .options = {{"Command4", "pelota"}, {"Command5", "tablero"}, {"Command3", "ganador"}, {"Command1", "reglas"}, {"Command2", "árbitro"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form65"},
    // Kilometre, metre and centimetre are units of length; the litre is a unit of volume.
    {.number = 65, .screenName = "Form65", .caption = "PREGUNTA 65",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command3", "kilómetro"}, {"Command1", "metro"}, {"Command2", "litro"}, {"Command4", "centímetro"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form66"},
    // 34 / 4 = 8.5, written with a decimal comma as 8,5.
    {.number = 66, .screenName = "Form66", .caption = "PREGUNTA 66",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Una cuerda de 34 metros se corta en 4 trozos iguales. ¿Cuántos metros mide cada trozo? Escribe el resultado con coma decimal, por ejemplo 3,5."},
     .answerLiteral = "8,5", .answerTransform = AnswerTransform::None, .acceptButton = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form67"},
    // The steps alternate 'x2' and '-1': 3, 6, 5, 10, 9, 18, so next is 18 - 1 = 17. 36 doubles again, 19 and
    // 20 add, 16 subtracts 2.
    {.number = 67, .screenName = "Form67", .caption = "PREGUNTA 67",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"En esta serie, ¿cuál es el número siguiente?  3, 6, 5, 10, 9, 18, ..."},
     .options = {{"Command2", "19"}, {"Command4", "36"}, {"Command5", "17"}, {"Command1", "16"}, {"Command3", "20"}},
     .countedOption = "Command5",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "form68"},
    // 5 % of 1200 is 60, so the price becomes 1200 - 60 = 1140 euros.
    {.number = 68, .screenName = "form68", .caption = "PREGUNTA 68",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un ordenador cuesta 1200 euros. En las rebajas se descuenta un 5 %. ¿Cuántos euros cuesta ahora? Escribe solo el número, sin puntos."},
     .answerLiteral = "1140", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form69"},
    // 'Perspicaz' means sharp-minded, quick to notice, the same as 'sagaz'; 'torpe' is nearly the opposite
    // and shy, serious, cruel are unrelated.
    {.number = 69, .screenName = "Form69", .caption = "PREGUNTA 69",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo mismo que PERSPICAZ?"},
     .options = {{"Command4", "torpe"}, {"Command1", "sagaz"}, {"Command5", "tímido"}, {"Command3", "serio"}, {"Command2", "cruel"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form70"},
    // A prologue is the opening part of a book; an overture is the opening piece of an opera. Curtain,
    // conductor, orchestra and applause are associated with a performance but are not the work it opens.
    {.number = 70, .screenName = "Form70", .caption = "PREGUNTA 70",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"PRÓLOGO es a LIBRO como OBERTURA es a..."},
     .options = {{"Command3", "telón"}, {"Command4", "director"}, {"Command5", "orquesta"}, {"Command1", "aplauso"}, {"Command2", "ópera"}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form71"},
    // If all 10 were hens there would be 20 legs; each rabbit adds 2 more legs, and 10 extra legs mean 5
    // rabbits (5 rabbits x 4 + 5 hens x 2 = 30).
    {.number = 71, .screenName = "Form71", .caption = "PREGUNTA 71",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En un corral hay gallinas y conejos. En total hay 10 cabezas y 30 patas. ¿Cuántos conejos hay? Escribe solo el número."},
     .answerLiteral = "5 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form72"},
    // Wide, long, tall and deep describe spatial dimensions (lengths); heavy describes weight.
    {.number = 72, .screenName = "Form72", .caption = "PREGUNTA 72",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command4", "ancho"}, {"Command1", "pesado"}, {"Command2", "largo"}, {"Command3", "alto"}, {"Command5", "profundo"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form73",
     .promptName = "E"},
    // 4 pieces need 3 cuts, so each cut takes 5 minutes; 7 pieces need 6 cuts: 6 x 5 = 30 minutes (dividing
    // by pieces instead of cuts gives the wrong 26,25).
    {.number = 73, .screenName = "Form73", .caption = "PREGUNTA 73",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Para cortar un tronco en 4 trozos se tarda 15 minutos. Si cada corte lleva el mismo tiempo, ¿cuántos minutos se tarda en cortar un tronco igual en 7 trozos? Escribe solo el número."},
     .answerLiteral = "30", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form74"},
    // Each group of three consecutive letters is followed by the same group reversed, and the groups advance
    // one letter: OPQ/QPO, PQR/RQP, QRS/... so next is SRQ.
    {.number = 74, .screenName = "Form74", .caption = "PREGUNTA 74",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En esta serie, ¿qué grupo de letras sigue?  OPQ, QPO, PQR, RQP, QRS, ...  Escribe las tres letras seguidas, sin espacios."},
     .answerLiteral = "SRQ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form75"},
    // The code writes the digits in reverse order (3178 -> 8713, 5024 -> 4205), so 20126214 becomes 41262102.
    {.number = 75, .screenName = "Form75", .caption = "PREGUNTA 75",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En un código, 3178 se escribe 8713 y 5024 se escribe 4205. ¿Cómo se escribe 20126214 en ese código? Escribe solo las cifras, sin espacios."},
     .answerLiteral = "41262102", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form76"},
    // The new price is 125 % of the old one: 250 / 1,25 = 200 (check: 200 + 50 = 250). Subtracting 25 % of
    // 250 (giving 187,5) is the trap.
    {.number = 76, .screenName = "Form76", .caption = "PREGUNTA 76",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Tras subir un 25 %, el precio de una bicicleta es de 250 euros. ¿Cuántos euros costaba antes de la subida? Escribe solo el número."},
     .answerLiteral = "200", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form77"},
    // If Jorge lived on that street he would have a car; he has none, so he does not live there. The first
    // contradicts the facts, and owning a car does not mean never walking.
    {.number = 77, .screenName = "Form77", .caption = "PREGUNTA 77",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"Todas las personas que viven en esa calle tienen coche. Jorge no tiene coche. ¿Qué afirmación es necesariamente cierta?"},
     .options = {{"Command3", "Jorge vive en esa calle."}, {"Command1", "Jorge no vive en esa calle."}, {"Command2", "Nadie en esa calle va a pie."}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form78"},
    // The order from tallest is Dolores, Ana, Berta, Carmen; so Dolores is taller than Carmen. Carmen is the
    // shortest, not taller than Ana, and Berta is third, not the tallest.
    {.number = 78, .screenName = "Form78", .caption = "PREGUNTA 78",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"Ana es más alta que Berta. Carmen es más baja que Berta. Dolores es más alta que Ana. ¿Qué afirmación es necesariamente cierta?"},
     .options = {{"Command3", "Carmen es más alta que Ana."}, {"Command2", "Berta es la más alta de todas."}, {"Command1", "Dolores es más alta que Carmen."}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form79"},
    // He saves 10, 20, 30, ..., 100 euros; the total is 10 x (1 + 2 + ... + 10) = 10 x 55 = 550.
    {.number = 79, .screenName = "Form79", .caption = "PREGUNTA 79",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Luis ahorra 10 euros el primer mes y, cada mes, 10 euros más que el mes anterior. ¿Cuántos euros habrá ahorrado en total al terminar el décimo mes? Escribe solo el número."},
     .answerLiteral = "550", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form80"},
    // Two series alternate: 10, 17, 24, 31 (+7) and 44, 43, 42 (-1); the next term belongs to the second one:
    // 41.
    {.number = 80, .screenName = "Form80", .caption = "PREGUNTA 80",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En esta serie, ¿cuál es el número siguiente?  10, 44, 17, 43, 24, 42, 31, ...  Escribe solo el número."},
     .answerLiteral = "41", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form81"},
    // 'Locuaz' means talkative; 'taciturno' means silent, reluctant to talk. Sincere, sensible, kind and calm
    // are not opposites of talkative.
    {.number = 81, .screenName = "Form81", .caption = "PREGUNTA 81",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"¿Qué palabra significa lo contrario de LOCUAZ?"},
     .options = {{"Command3", "sincero"}, {"Command4", "sensato"}, {"Command5", "amable"}, {"Command2", "taciturno"}, {"Command1", "tranquilo"}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form82"},
    // With n people there are n x (n - 1) / 2 handshakes; 6 x 5 / 2 = 15, so there are 6 people (5 + 4 + 3 +
    // 2 + 1 = 15).
    {.number = 82, .screenName = "Form82", .caption = "PREGUNTA 82",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En una reunión, cada persona da la mano una sola vez a cada una de las demás. Si en total hay 15 apretones de manos, ¿cuántas personas hay? Escribe solo el número."},
     .answerLiteral = "6 ", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form83"},
    // In x years: 39 + x = 3 x (5 + x), so 39 + x = 15 + 3x and x = 12 (then they are 51 and 17, and 51 = 3 x
    // 17).
    {.number = 83, .screenName = "Form83", .caption = "PREGUNTA 83",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un padre tiene 39 años y su hijo tiene 5. ¿Dentro de cuántos años la edad del padre será el triple de la del hijo? Escribe solo el número."},
     .answerLiteral = "12", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form84"},
    {.number = 84, .screenName = "Form84", .caption = "PREGUNTA 84",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command3",
     .figure = Asset::Figure84,
     .skipPicture = "Picture3", .skipLabel = "Label2", .nextScreen = "Form85"},
    // The doctors who are writers read a lot, so at least some doctors read a lot. Nothing is said about the
    // other doctors, and some writers are doctors, so the third is false.
    {.number = 85, .screenName = "Form85", .caption = "PREGUNTA 85",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"Algunos médicos son escritores. Todos los escritores leen mucho. ¿Qué afirmación es necesariamente cierta?"},
     .options = {{"Command3", "Todos los médicos leen mucho."}, {"Command2", "Algunos médicos leen mucho."}, {"Command1", "Ningún escritor es médico."}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form86"},
    // 'Nunca' is the exact opposite of 'siempre' (no time at all); the exact opposite of 'todo' is 'nada'.
    // 'Algo', 'mucho' and 'poco' are intermediate amounts.
    {.number = 86, .screenName = "Form86", .caption = "PREGUNTA 86",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"SIEMPRE es a NUNCA como TODO es a..."},
     .options = {{"Command5", "algo"}, {"Command4", "nada"}, {"Command1", "mucho"}, {"Command2", "poco"}},
     .countedOption = "Command4",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form87"},
    // Each full day-and-night gains 1 metre, so the snail starts day 15 at 14 metres and climbs the last 3
    // metres that day; it does not slip back once it is out (17 is the trap).
    {.number = 87, .screenName = "Form87", .caption = "PREGUNTA 87",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un caracol está en el fondo de un pozo de 17 metros y empieza a subir el primer día por la mañana. Cada día sube 3 metros y cada noche resbala 2 metros. ¿En qué día sale del pozo? Escribe solo el número del día."},
     .answerLiteral = "15", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form88"},
    // After spending half she keeps 1/2; she then spends 1/5 of that and keeps 4/5 of it: 1/2 x 4/5 = 4/10 =
    // 2/5.
    {.number = 88, .screenName = "Form88", .caption = "PREGUNTA 88",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Ana gasta la mitad de su dinero y después la quinta parte de lo que le quedaba. ¿Qué fracción del dinero inicial le queda? Escribe la fracción simplificada con una barra, por ejemplo 3/4."},
     .answerLiteral = "2/5 ", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form89"},
    // 17, 23, 31 and 43 are prime numbers; 51 is not, because 51 = 3 x 17. All five are odd two-digit
    // numbers.
    {.number = 89, .screenName = "Form89", .caption = "PREGUNTA 89",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"En este grupo, ¿qué número no corresponde?"},
     .options = {{"Command5", "17"}, {"Command1", "23"}, {"Command4", "31"}, {"Command2", "43"}, {"Command3", "51"}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form90"},
    // EL PRIMER MES DEL AÑO ES ENERO (January is the first month of the year): true.
    {.number = 90, .screenName = "Form90", .caption = "PREGUNTA 90",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "MES ENERO AÑO EL PRIMER DEL ES"},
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
