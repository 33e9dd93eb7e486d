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

#include <QCryptographicHash>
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
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form2", .level = 10.75},
    // Exiguo means scant, too little: escaso. The lures sound like it (exigente, exacto, excesivo, the last its
    // opposite) or are of its register (elegante). Target 7.3 was a word every child knows; this one is a word
    // of reading, so the first screen already tells a reader's vocabulary from a child's; ~8 s.
    {.number = 2, .screenName = "Form2", .caption = "PREGUNTA 2",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo mismo que EXIGUO?"},
     .options = {{"Command1", "escaso"}, {"Command2", "exigente"}, {"Command3", "exacto"}, {"Command4", "excesivo"}, {"Command5", "elegante"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form3", .level = 16.4},
    // Each term adds 6: 3, 9, 15, 21, 27.
    {.number = 3, .screenName = "Form3", .caption = "PREGUNTA 3",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En esta serie ,¿cuál es el número siguiente?     3, 9 ,15 , 21....."},
     .answerLiteral = "27 ", .answerTransform = AnswerTransform::None, .acceptButton = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form4", .level = 8},
    // Every tree has roots. Leaves are the strong lure (many trees lose them in winter), fruit, flowers and a
    // nest are usual but not always there: they answer 'what trees often have'. Target 8.2: telling the
    // necessary from the typical with words every 8-year-old knows. Level about 8.3; adult 6 s.
    {.number = 4, .screenName = "Form4", .caption = "PREGUNTA 4",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"Un árbol siempre tiene"},
     .options = {{"Command1", "hojas"}, {"Command5", "frutos"}, {"Command3", "raíces"}, {"Command4", "flores"}, {"Command2", "nido"}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form5", .level = 11.75},
    // Each term is 3 less than the one before: 15 - 3 = 12.
    {.number = 5, .screenName = "Form5", .caption = "PREGUNTA 5",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"27, 24, 21, 18, 15, ...", "¿Qué número sigue en la serie? Escribe solo el número."},
     .answerLiteral = "12 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form6", .level = 7.25},
    // EL AGUA DEL MAR ES DULCE (sea water is fresh): false, it is salt water. Target 8.6: six words to put
    // in order and a fact most 8-year-olds know, so it rests on reading. Level about 8.4; adult 10 s.
    {.number = 6, .screenName = "Form6", .caption = "PREGUNTA 6",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "DULCE MAR EL ES AGUA DEL"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form7", .level = 7.5},
    // SEIS Y CINCO SUMAN DOCE: false (they make 11); any order of the numbers is a false sum as well. Target
    // 8.8: the sentence must be rebuilt and one sum checked. Level about 8.7; adult 10 s.
    {.number = 7, .screenName = "Form7", .caption = "PREGUNTA 7",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "DOCE CINCO SUMAN Y SEIS"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form8", .level = 8.75},
    // A bimestre is two months; a year and a half is 18 months: 9 bimestres. The traps are 36 (bimestre taken for
    // half a month, as 'bimensual' is twice a month), 3 (taken for a semestre) and 6 (the half year left out).
    // A word of bills and school reports and one step of months; ~12 s.
    {.number = 8, .screenName = "Form8", .caption = "PREGUNTA 8",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuántos bimestres hay en un año y medio? Escribe solo el número."},
     .answerLiteral = "9 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form9", .level = 13},
    // UN POLÍGLOTA HABLA VARIOS IDIOMAS: true, a polyglot is one who speaks several languages; "varios idiomas
    // habla un políglota" says the same. Five words to order and a word of reading. ~10 s.
    {.number = 9, .screenName = "Form9", .caption = "PREGUNTA 9",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "IDIOMAS POLÍGLOTA HABLA UN VARIOS"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form10", .level = 11},
    // Escueto is said of what is short and bare, with nothing added: breve ("una respuesta escueta"). Lures:
    // escondido (the sound of it), elegante (what is spare may look fine) and confuso (its opposite in
    // effect). A word of reading; ~8 s.
    {.number = 10, .screenName = "Form10", .caption = "PREGUNTA 10",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows3x1,
     .prompt = {"¿Qué palabra significa lo mismo que ESCUETO?"},
     .options = {{"Command1", "breve"}, {"Command4", "escondido"}, {"Command2", "elegante"}, {"Command3", "confuso"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form11", .level = 15.4},
    // Avaro, mezquino and tacaño all mean stingy; generoso is their opposite. The odd one is found by knowing
    // two of the three rarer words as well as tacaño: a child who knows only tacaño and generoso can still
    // guess, which keeps it easy. Target 9.4: everyday words of character; ~8 s.
    {.number = 11, .screenName = "Form11", .caption = "PREGUNTA 11",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command3", "avaro"}, {"Command4", "generoso"}, {"Command1", "mezquino"}, {"Command2", "tacaño"}},
     .countedOption = "Command4",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form12", .level = 9.5},
    // Obsoleto is what has fallen out of use because something newer replaced it; its opposite is moderno.
    // Lures: antiguo (a near-synonym, for one who takes 'contrario' loosely), roto (what is obsolete is often
    // thrown away as if broken), caro and pesado (the look of old machines). Target 9.6: a word adults meet
    // every day in talk of machines and rules; ~8 s.
    {.number = 12, .screenName = "Form12", .caption = "PREGUNTA 12",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo contrario de OBSOLETO?"},
     .options = {{"Command1", "antiguo"}, {"Command2", "roto"}, {"Command4", "caro"}, {"Command3", "moderno"}, {"Command5", "pesado"}},
     .countedOption = "Command3",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form13", .level = 12},
    // The barometer, the rain gauge and the anemometer measure the weather (air pressure, rain, wind); the
    // seismometer measures the shaking of the ground in an earthquake. All four end in -metro, so the form of
    // the word singles none out: what each measures has to be known. Target 9.8: four instruments of the news
    // and the weather report; ~10 s.
    {.number = 13, .screenName = "Form13", .caption = "PREGUNTA 13",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo,¿qué objeto no corresponde?"},
     .options = {{"Command3", "barómetro"}, {"Command4", "pluviómetro"}, {"Command2", "sismómetro"}, {"Command1", "anemómetro"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form14", .level = 14.9},
    // Bottle, glass, cup and jug hold a liquid; the strainer lets it through. Lures: glass and cup (the only
    // ones drunk from), jug (the one that pours). Target 9.9: the odd one by its function among five kitchen
    // things. Level about 10.0; adult 10 s.
    {.number = 14, .screenName = "Form14", .caption = "PREGUNTA 14",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"En este grupo,¿qué objeto no corresponde?"},
     .options = {{"Command4", "botella"}, {"Command3", "vaso"}, {"Command5", "taza"}, {"Command1", "colador"}, {"Command2", "jarra"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form15", .level = 10.25},
    // Toby is one of Luis's dogs and all of them are black, so Toby is black. Nothing is said about size, and
    // the facts do not say that every black dog belongs to Luis (that reverses the statement).
    {.number = 15, .screenName = "Form15", .caption = "PREGUNTA 15",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"Todos los perros de Luis son negros. Toby es un perro de Luis. ¿Qué se deduce con seguridad?"},
     .options = {{"Command1", "Toby es un perro grande."}, {"Command2", "Todos los perros negros son de Luis."}, {"Command3", "Toby es negro."}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form16", .level = 8.25},
    // Inminente is what is about to happen. Lures: muy importante (eminente, the word it is taken for),
    // imposible de evitar (inevitable, the other word it is taken for) and muy lejano (its opposite in time).
    // Target 10.3: a word of the news, with the two words it is mixed up with as lures; ~10 s.
    {.number = 16, .screenName = "Form16", .caption = "PREGUNTA 16",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"¿Qué significa INMINENTE?"},
     .options = {{"Command3", "muy importante"}, {"Command4", "imposible de evitar"}, {"Command2", "muy lejano"}, {"Command1", "a punto de ocurrir"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form17", .level = 13.75},
    // A century and a half is 150 years, and a década is ten: 15. The traps are 150 (the years themselves), 5
    // (the half century alone) and 10 (the century alone). Two words of spans of time and a division; ~10 s.
    {.number = 17, .screenName = "Form17", .caption = "PREGUNTA 17",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuántas décadas hay en siglo y medio? Escribe solo el número."},
     .answerLiteral = "15 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form18", .level = 12},
    // Each term adds 13: 64 + 13 = 77.
    {.number = 18, .screenName = "Form18", .caption = "PREGUNTA 18",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuál es el número siguiente de esta serie?  12, 25, 38, 51, 64, ...  Escribe solo el número."},
     .answerLiteral = "77 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form19", .level = 10.5},
    // A debt is always owed to someone: the creditor (acreedor). Interest, a bank and a written contract are
    // usual but not always there (a debt between friends has none of them); intereses and banco are the lures
    // for those who take a bank loan for every debt. Target 10.8: the rule of row 4, with the words of
    // household money. ~8 s.
    {.number = 19, .screenName = "Form19", .caption = "PREGUNTA 19",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"Una deuda siempre tiene"},
     .options = {{"Command3", "intereses"}, {"Command4", "banco"}, {"Command1", "acreedor"}, {"Command2", "contrato"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form20", .level = 15.25},
    // The one who makes a will is the testador. Lures: heredero (who receives what the will leaves), albacea
    // (who carries it out) and notario (who may write it down and attest it). Target 11.0: a word of wills and
    // inheritances; ~8 s.
    {.number = 20, .screenName = "Form20", .caption = "PREGUNTA 20",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"¿Cómo se llama a la persona que hace testamento?"},
     .options = {{"Command2", "heredero"}, {"Command3", "albacea"}, {"Command1", "notario"}, {"Command4", "testador"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form21", .level = 13.25},
    // 16, 25, 36 and 49 are squares (4 x 4, 5 x 5, 6 x 6, 7 x 7); 30 is not. Lures: 49 (the largest, far from the
    // others), 25 (the odd one read as 'ends in 5'; 30 is a multiple of 5 too). Target 11.2: the tables seen as
    // squares. Level about 11.4; adult 12 s.
    {.number = 21, .screenName = "Form21", .caption = "PREGUNTA 21",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveCross,
     .prompt = {"En este grupo, ¿qué número no corresponde?"},
     .options = {{"Command2", "25"}, {"Command3", "16"}, {"Command1", "36"}, {"Command4", "30"}, {"Command5", "49"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form22", .level = 10},
    // A step is one of the equal units a staircase is made of; a link is one unit of a chain. Lures: anillo (a
    // link looks like a ring), hierro (what it is made of), candado (what a chain goes with). Target 11.3: a
    // less common word and a part-to-whole relation. Level about 11.5; adult 8 s.
    {.number = 22, .screenName = "Form22", .caption = "PREGUNTA 22",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"ESCALÓN es a ESCALERA como ESLABÓN es a..."},
     .options = {{"Command1", "hierro"}, {"Command2", "cadena"}, {"Command3", "anillo"}, {"Command4", "candado"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form23", .level = 10.75},
    // The steps alternate +2 and +1 (A C D F G I), so next is I + 1 = J; read as 'every third letter left out'
    // (B, E, H missing) it is J as well. Lure: K (+2 again). No letter after I is near Ñ. Target 11.5:
    // alternating steps. Level about 11.4; adult 15 s.
    {.number = 23, .screenName = "Form23", .caption = "PREGUNTA 23",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  A,\u00A0C,\u00A0D,\u00A0F,\u00A0G,\u00A0I,\u00A0...  Escribe solo la letra."},
     .answerLiteral = "J ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form24", .level = 12.5},
    // Silver weddings are the 25th anniversary and golden ones the 50th: 25 years lie between them, and 17 of
    // them have passed, so 8 are left. The traps are 33 (50 - 17, the silver weddings taken as the wedding) and
    // 25 (the years between the two). It leans on what adults know of family life, where a sum of ages in
    // parts was school arithmetic. Target 11.7; ~15 s.
    {.number = 24, .screenName = "Form24", .caption = "PREGUNTA 24",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Unos abuelos celebraron sus bodas de plata hace 17\u00A0años. ¿Cuántos años les faltan para celebrar sus bodas de oro? Escribe solo el número."},
     .answerLiteral = "8 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form25", .level = 14.25},
    // The steps alternate +1 and +2: A B D E G, so next is G + 1 = H. Read as 'one letter in three left out'
    // (C and F), it is H again. Lure: I (G + 2, as if +2 each time). Target 11.9: alternating steps; ~15 s.
    {.number = 25, .screenName = "Form25", .caption = "PREGUNTA 25",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  A,\u00A0B,\u00A0D,\u00A0E,\u00A0G,\u00A0...  Escribe solo la letra."},
     .answerLiteral = "H ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form26", .level = 11.75},
    // Backwards from Z, the steps alternate -1 and -2: Z Y W V T S, so next is S - 2 = Q. Lures: R (-1 again),
    // U (reading it forwards). The series stays above Ñ. Target 12.1: alternating steps run backwards. Level
    // about 12.2; adult 20 s.
    {.number = 26, .screenName = "Form26", .caption = "PREGUNTA 26",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  Z,\u00A0Y,\u00A0W,\u00A0V,\u00A0T,\u00A0S,\u00A0...  Escribe solo la letra."},
     .answerLiteral = "Q ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form27", .level = 14.15},
    {.number = 27, .screenName = "Form27", .caption = "PREGUNTA 27",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure27,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form28", .level = 13},
    // UN MOROSO PAGA SIEMPRE A TIEMPO: false, a moroso is one who is late in paying what he owes; every order of
    // the words ("un moroso siempre paga a tiempo", "a tiempo paga siempre un moroso") says the same. Target
    // 12.4: six words to order and a word of money and debts. ~12 s.
    {.number = 28, .screenName = "Form28", .caption = "PREGUNTA 28",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "TIEMPO PAGA MOROSO A UN SIEMPRE"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form29", .level = 12.75},
    // Ana stands in the middle, k children on each side; Luis, with one child between them, has k + 2 ahead and
    // k - 2 behind, so k + 2 = 3(k - 2), k = 4 and the row holds 4 + 1 + 4 = 9 (Ana 5th, Luis 7th: 6 ahead of
    // him, 2 behind). The equation is linear, so 9 is the only row that fits. Traps: 5 (Luis taken as right
    // behind Ana: k + 1 = 3(k - 1)), 8 (Ana left out of the count, 2k), 7 (a trial of 7 that is not checked).
    // It replaces Ana fourth from the front and sixth from the back, which most 14-year-olds solved. Target
    // about 16.5: two people's places to hold and an equation between them; ~50 s. Its level is the fresh
    // panel's median.
    {.number = 29, .screenName = "Form29", .caption = "PREGUNTA 29",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En una fila de niños, Ana tiene delante tantos niños como detrás. Luis está detrás de Ana, con un solo niño entre los dos, y tiene delante el triple de niños que detrás. ¿Cuántos niños hay en la fila? Escribe solo el número."},
     .answerLiteral = "9 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form30", .level = 17.8},
    // In Roman numerals D is 500 (I 1, V 5, X 10, L 50, C 100, D 500, M 1000). The lures are C and M, the
    // neighbours people remember better. Target 12.8: a letter of the numerals that centuries and chapters are
    // written in, the one least often seen. ~10 s.
    {.number = 30, .screenName = "Form30", .caption = "PREGUNTA 30",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En los números romanos, ¿qué letra vale 500? Escribe solo la letra."},
     .answerLiteral = "D ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form31", .level = 12},
    // LA NUERA ES LA ESPOSA DEL HIJO: true, a son's wife is his parents' daughter-in-law; "la esposa del hijo es
    // la nuera" says the same. Target 12.9: seven words to order and a word of the family by marriage. ~12 s.
    {.number = 31, .screenName = "Form31", .caption = "PREGUNTA 31",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "HIJO NUERA ESPOSA LA DEL ES LA"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form32", .level = 12.15},
    {.number = 32, .screenName = "Form32", .caption = "PREGUNTA 32",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure32,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form33", .level = 13},
    {.number = 33, .screenName = "Form33", .caption = "PREGUNTA 33",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command3",
     .figure = Asset::Figure33,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form34", .level = 15.35},
    // A decenio is ten years, a lustro five and a bienio two: 17. The traps are 16 (a lustro taken for four
    // years), 12 and 15 (one of the three left out).
    // Target 13.5: three words of spans of time that adults read in the news and at work; ~15 s.
    {.number = 34, .screenName = "Form34", .caption = "PREGUNTA 34",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuántos años suman en total un decenio, un lustro y un bienio? Escribe solo el número."},
     .answerLiteral = "17", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form35", .level = 14},
    // The steps grow by one: C D (+1) F (+2) I (+3), so next is I + 4 = M. Lures: L (+3 again), K (+2, the
    // steps read as 1, 2, 1, 2). M is below Ñ. Target 13.7: a growing step on letters, counted in the head.
    // Level about 13.5; adult 20 s.
    {.number = 35, .screenName = "Form35", .caption = "PREGUNTA 35",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra sigue en esta serie?  C,\u00A0D,\u00A0F,\u00A0I,\u00A0...  Escribe solo la letra."},
     .answerLiteral = "M ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form36", .level = 12.9},
    {.number = 36, .screenName = "Form36", .caption = "PREGUNTA 36",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure36,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form37", .level = 13},
    // With n friends the gift costs 7n + 5 and 9n - 7, so 2n = 12 and n = 6 (the gift costs 47): the two extra
    // monedas each friend adds cover the 5 missing and the 7 left over. The equation is linear, so 6 is the only
    // count that fits. Traps: 12 (5 + 7, the gap between the two totals taken as the count), 2 (9 - 7), 47 (the
    // price, not the friends). It replaces a book and a pencil that cost 7 together, which most 14-year-olds
    // solved. Target about 16.5: an unknown count behind two totals that are never given; ~45 s. Prices in
    // 'monedas', no currency of one country. Its level is the fresh panel's median.
    {.number = 37, .screenName = "Form37", .caption = "PREGUNTA 37",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Unos amigos compran juntos un regalo. Si cada uno aporta 7\u00A0monedas, faltan 5\u00A0monedas para pagarlo; si cada uno aporta 9\u00A0monedas, sobran 7\u00A0monedas. ¿Cuántos amigos son? Escribe solo el número."},
     .answerLiteral = "6 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form38", .level = 16.5},
    // Facing south, a quarter turn to the right leaves you facing west, a half turn east, and 45 degrees to the
    // left of east is north-east. Lures: sudeste (the last turn taken to the right), noroeste (the half turn
    // left out), sudoeste (the first turn taken to the left). Target 14.2: three turns to follow in the mind;
    // ~30 s.
    {.number = 38, .screenName = "Form38", .caption = "PREGUNTA 38",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"Miras hacia el sur. Giras 90\u00A0grados a la derecha, das media vuelta y después giras 45\u00A0grados a la izquierda. ¿Hacia dónde miras ahora?"},
     .options = {{"Command2", "sudeste"}, {"Command3", "sudoeste"}, {"Command4", "nordeste"}, {"Command1", "noroeste"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form39",
     .defaultOption = "Command4", .level = 16.25},
    // Two decades and a bienio are 22 years; a trienio is three years, and the trienios complete by then end at
    // 3, 6, ... 21: 7. Counted the other way, 22 / 3 = 7 and a third, so 7 whole ones. The traps are 8 (rounding
    // up), 6 (the bienio left out: 20 / 3) and 11 (a trienio read as two years). Target about 17; ~30 s.
    {.number = 39, .screenName = "Form39", .caption = "PREGUNTA 39",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuántos trienios completos hay en dos décadas y un bienio? Escribe solo el número."},
     .answerLiteral = "7 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form40", .level = 15},
    // Efímero means short-lived, i.e. pasajero. Eterno is its opposite; sencillo (simple) and enorme (huge)
    // are unrelated.
    {.number = 40, .screenName = "Form40", .caption = "PREGUNTA 40",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"¿Qué palabra significa lo mismo que EFÍMERO?"},
     .options = {{"Command3", "eterno"}, {"Command4", "sencillo"}, {"Command1", "enorme"}, {"Command2", "pasajero"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form41", .level = 14},
    // ALHAJA, HABLA and HADA share only A and H; A appears more than once in each, H exactly once (no word has
    // CH, so the H stands alone). Lures: A (in all three, but repeated), L (once in two words). Target 14.7:
    // two conditions to check across three words. Level about 14.3; adult 25 s.
    {.number = 41, .screenName = "Form41", .caption = "PREGUNTA 41",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué letra aparece exactamente una vez en cada una de estas tres palabras: ALHAJA, HABLA, HADA? Escribe solo la letra."},
     .answerLiteral = "H ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form42", .level = 13.9},
    // Each term is the sum of the two before it: 2 + 7 = 9, 7 + 9 = 16, 9 + 16 = 25, 16 + 25 = 41. No step or
    // ratio fits 2, 7, 16, 25, 41. Lure: 11 or 12 (splitting 7 to 16 evenly). Target 14.8: a
    // sum-of-two rule with the gap early. Level about 14.9; adult 35 s.
    {.number = 42, .screenName = "Form42", .caption = "PREGUNTA 42",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Qué número falta en esta serie?  2,\u00A07,\u00A0__,\u00A016,\u00A025,\u00A041.  Escribe solo el número."},
     .answerLiteral = "9 ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form43", .level = 15.25},
    // Locuaz, parlanchín and charlatán all name one who talks a lot; taciturno names one who hardly speaks.
    // Three of the four are rare words, so the odd one needs two of them known; charlatán also means a
    // swindler, but the group of talkers stands either way. Target 15.1: words of a reader's vocabulary; ~12 s.
    {.number = 43, .screenName = "Form43", .caption = "PREGUNTA 43",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command2", "locuaz"}, {"Command3", "parlanchín"}, {"Command1", "taciturno"}, {"Command4", "charlatán"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form44", .level = 14.35},
    // Pages 14 to 40 both count: 40 - 14 + 1 = 27. The trap is 26 (the plain difference, which counts the
    // gaps between pages); 25 answers leaving out both ends. Target 15.2: the quick subtraction pulls a bit
    // under half of adults. Level about 15.0; adult 15 s.
    {.number = 44, .screenName = "Form44", .caption = "PREGUNTA 44",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Empecé a leer un libro al principio de la página\u00A014 y acabo de terminar la página\u00A040. ¿Cuántas páginas he leído? Escribe solo el número."},
     .answerLiteral = "27", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form45", .level = 16},
    // A map represents a territory; a score represents music. Notes are what a score is made of (as a map is
    // made of signs), the piano and the musician play it, a concert is one performance of it. Target 15.4:
    // an abstract relation (representation) with a close lure. Level about 15.3; adult 20 s.
    {.number = 45, .screenName = "Form45", .caption = "PREGUNTA 45",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"MAPA es a TERRITORIO como PARTITURA es a..."},
     .options = {{"Command4", "música"}, {"Command5", "notas"}, {"Command2", "piano"}, {"Command1", "músico"}, {"Command3", "concierto"}},
     .countedOption = "Command4",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form46", .level = 15.25},
    // Two series alternate: 1, 3, 7, 13 (steps 2, 4, 6, so next +8) and 30, 26, 22, 18 (-4); the ninth term
    // belongs to the first: 13 + 8 = 21. Lures: 14 (continuing the second series), 19 or 23 (a fixed step).
    // Target 15.6: interleaved series, one of them with growing steps. Level about 15.8; adult 40 s.
    {.number = 46, .screenName = "Form46", .caption = "PREGUNTA 46",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En esta serie, ¿cuál es el número siguiente?  1,\u00A030,\u00A03,\u00A026,\u00A07,\u00A022,\u00A013,\u00A018,\u00A0...  Escribe solo el número."},
     .answerLiteral = "21", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form47", .level = 16.5},
    {.number = 47, .screenName = "Form47", .caption = "PREGUNTA 47",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command4",
     .figure = Asset::Figure47,
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form48", .level = 15.75},
    // Four machines make 6 pieces in 8 minutes: one machine makes 6 / 4 = 1,5 pieces in 8 minutes. Twelve
    // machines are three times as many and 24 minutes three times as long: 6 x 3 x 3 = 54. The traps are 18
    // (only one of the two factors), 36 (the minutes and machines added) and 72. Target 15.9: two
    // proportions at once, neither of them a whole rate per machine; ~45 s.
    {.number = 48, .screenName = "Form48", .caption = "PREGUNTA 48",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Cuatro máquinas iguales hacen 6\u00A0piezas en 8\u00A0minutos. ¿Cuántas piezas harán 12\u00A0máquinas iguales en 24\u00A0minutos? Escribe solo el número."},
     .answerLiteral = "54", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form49", .level = 15.75},
    // A prologue opens a book; an overture opens an opera. Preludio is a near-synonym of obertura (the same
    // kind of thing, not what it opens), orquesta plays it, telón rises after it, final is the opposite end.
    // Target 16.1: a less common word in a part-to-whole relation with a close lure. Level about 16.2; adult 15 s.
    {.number = 49, .screenName = "Form49", .caption = "Form49",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"PRÓLOGO es a LIBRO como OBERTURA es a..."},
     .options = {{"Command2", "preludio"}, {"Command5", "orquesta"}, {"Command4", "telón"}, {"Command1", "final"}, {"Command3", "ópera"}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form50", .level = 15.25},
    // The day after the day after tomorrow is 3 days ahead, so today is Friday and Saturday is in 1 day.
    // Lures: 5 (counting from Monday to Saturday), 7 (taking 'pasado mañana' itself as Monday). Target 16.2:
    // a nested time phrase to unwind before counting. Level about 16.0; adult 30 s.
    {.number = 50, .screenName = "Form50", .caption = "PREGUNTA 50",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Si el día después de pasado mañana es lunes, ¿dentro de cuántos días será sábado? Escribe solo el número."},
     .answerLiteral = "1 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form51", .level = 14.75},
    // Every contract creates obligations for at least one party: that is what makes it a contract. A term,
    // witnesses, notary and seal are common but not needed (a contract may run with no end date, and a spoken
    // agreement is a contract too): they answer 'what contracts usually have'. 'Firma' stood here once, and a
    // blind solver took 'contrato' for the signed paper: a second reading, so it went. 'Plazo' went too: raters
    // found it arguable (every obligation falls due at some time), so 'abogado' stands in its place. Target 16.4: the lures
    // are the typical features; ~15 s.
    {.number = 51, .screenName = "Form51", .caption = "PREGUNTA 51",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"Un contrato siempre tiene"},
     .options = {{"Command4", "abogado"}, {"Command3", "testigos"}, {"Command5", "notario"}, {"Command2", "sello"}, {"Command1", "obligaciones"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form52", .level = 15},
    // A sexagenarian is in their sixties (60 to 69) and a treintañero in their thirties (30 to 39): at least 60 +
    // 30 = 90. The traps are 99 or 108 (the top of a decade taken), 70 or 80 (sexagenaria taken for
    // septuagenaria or octogenaria) and 36 or 96 (sexagenaria read as 'six'). Target 16.6: two words of the ages
    // of life, one of them learned, and a sum; ~15 s.
    {.number = 52, .screenName = "Form52", .caption = "PREGUNTA 52",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuántos años suman como mínimo entre las dos una persona sexagenaria y otra treintañera? Escribe solo el número."},
     .answerLiteral = "90", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form53", .level = 14.15},
    // Floor 1 to 3 is two flights in 30 s, 15 s a flight; 75 s is 5 flights, from floor 2 to floor 7. The traps
    // are 9 or 10 (10 s a floor, counting floors not flights: 7,5 more floors) and 5 (the flights, forgetting the
    // start on floor 2). Target 16.8: a fencepost step plus a start offset. Level ~17.0; ~40 s. 'A pie', said
    // everywhere, where 'andando' was said in one region.
    {.number = 53, .screenName = "Form53", .caption = "PREGUNTA 53",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Tardo 30\u00A0segundos en subir a pie del piso 1 al piso 3. Si empiezo en el piso 2 y subo al mismo ritmo, ¿en qué piso estaré al cabo de 75\u00A0segundos? Escribe solo el número del piso."},
     .answerLiteral = "7 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form54", .level = 16.4},
    // Per hour the pipe fills 1/6 and pipe-plus-drain 1/15, so the drain empties 1/6 - 1/15 = 1/10: 10 hours. The
    // traps are 9 (15 - 6) and 21 (15 + 6). Target 17.0: a rate difference, not a sum; ~50 s. 'Tubería' and
    // 'tanque' are said everywhere; 'grifo' and 'depósito' were words of one region.
    {.number = 54, .screenName = "Form54", .caption = "PREGUNTA 54",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Con el desagüe cerrado, una tubería llena un tanque en 6\u00A0horas; con el desagüe abierto, lo llena en 15\u00A0horas. ¿Cuántas horas tardaría el desagüe solo en vaciar el tanque lleno? Escribe solo el número."},
     .answerLiteral = "10", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form55", .level = 19},
    // With g daughters and b sons: Ana sees g - 1 sisters and b brothers, so b = g - 1; Luis sees g sisters and
    // b - 1 brothers, so g = 2(b - 1). Then g = 4 (3 sons): Ana 3 and 3, Luis 4 and 2. The trap is forgetting that
    // neither counts himself or herself (answers 2 or 3). Target 17.2; ~60 s by trying small numbers.
    {.number = 55, .screenName = "Form55", .caption = "PREGUNTA 55",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Ana tiene tantos hermanos varones como hermanas. Su hermano Luis tiene el doble de hermanas que de hermanos varones. Todos son hijos de los mismos padres. ¿Cuántas hijas tienen esos padres? Escribe solo el número."},
     .answerLiteral = "4 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form56",
     .opaquePrompt = true, .level = 18.55},
    // Mean speed is total distance over total time: for a way of 90 km, 2 h out and 1 h back, 180 km in 3 h =
    // 60. The trap is 67,5 / 67 (the mean of the two speeds), and 135 (their sum). Target 17.3: the harmonic mean
    // must replace the obvious average. Level ~17.5; ~50 s.
    {.number = 56, .screenName = "Form56", .caption = "PREGUNTA 56",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Voy a un pueblo a 45\u00A0km/h y vuelvo por el mismo camino a 90\u00A0km/h. ¿Cuál ha sido mi velocidad media, en km/h, en todo el viaje de ida y vuelta? Escribe solo el número."},
     .answerLiteral = "60", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form57", .level = 20.35},
    // Two interleaved series: the odd places 242, 80, 26, 8 are each three times the next plus two (the
    // differences 162, 54, 18 fall to a third each time, so next 6), and 8 - 6 = 2; the even places 2, 3, 5, 9
    // grow by 1, 2, 4 and would go on to 17, but the ninth term is an odd place: 2. The traps are 17 (the even
    // places' next), 0 or -10 (one series taken for a fixed step) and 4 (8 halved). Target 17.5: two rules, each
    // a geometric run of differences, to find and keep apart; ~90 s.
    {.number = 57, .screenName = "Form57", .caption = "PREGUNTA 57",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"¿Cuál es el número siguiente de esta serie? Escribe solo el número.                                 242,\u00A02,\u00A080,\u00A03,\u00A026,\u00A05,\u00A08,\u00A09,\u00A0..."},
     .answerLiteral = "2 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form58",
     // Narrow enough that the run of blanks pushes the series onto a line of its own.
     .centredPrompt = true, .promptLeft = 720, .promptWidth = 2775, .level = 19.9},
    // 'Conspicuo' means illustrious, outstanding: 'ilustre'. Sospechoso and secreto answer its likeness to
    // 'conspirar', prudente to 'circunspecto', escaso to 'exiguo'. 'Visible', which the word also means, is not
    // among the options. Target 17.7: a learned word, each lure a guess from its sound; ~15 s.
    {.number = 58, .screenName = "Form58", .caption = "PREGUNTA 58",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo mismo que CONSPICUO?"},
     .options = {{"Command2", "sospechoso"}, {"Command1", "secreto"}, {"Command4", "prudente"}, {"Command3", "escaso"}, {"Command5", "ilustre"}},
     .countedOption = "Command5",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form59", .level = 19.35},
    // The five claims exclude each other, so at most one is true. If none were, all five would lie and the fifth
    // would be true: contradiction. So exactly one tells the truth (the fourth: four lie). Traps: 4 (the liars),
    // 0 (all false looks consistent at first) and 5. Target 17.8: three steps of self-reference. Level ~18.3; ~75 s.
    {.number = 59, .screenName = "Form59", .caption = "PREGUNTA 59",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Cinco personas hablan. La primera dice: «Exactamente una de las cinco miente»; la segunda: «Exactamente dos mienten»; y así hasta la quinta: «Exactamente cinco mienten». ¿Cuántas dicen la verdad? Escribe solo el número."},
     .answerLiteral = "1 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form60", .level = 19.5},
    // 'Munificente' means lavishly generous; its contrary is 'mezquino', stingy. Magnífico and municipal
    // answer its sound; pobre and débil answer the picture of a rich, powerful giver, but neither is the
    // contrary of giving freely. Target 18.0: a rare word, and a contrary to tell from a mere difference; ~15 s.
    {.number = 60, .screenName = "Form60", .caption = "PREGUNTA 60",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo contrario de MUNIFICENTE?"},
     .options = {{"Command4", "magnífico"}, {"Command1", "municipal"}, {"Command2", "pobre"}, {"Command3", "débil"}, {"Command5", "mezquino"}},
     .countedOption = "Command5",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form61",
     .opaquePrompt = true, .level = 19.25},
    // The cubes 1, 8, 27, 64, 125, 216, 343 with their figures written backwards: 1, 8, 72, 46, 521, 612, 343;
    // next is 512 backwards, 215. 512 is the cube not turned round, 729 and 927 skip a cube (729 backwards), 434
    // turns 343 into another palindrome. Target 18.2: a rule hidden by a change of notation on a power less known
    // than the squares, 343 reading the same both ways; ~60 s.
    {.number = 61, .screenName = "Form61", .caption = "PREGUNTA 61",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x3,
     .prompt = {"En esta serie, ¿cuál es el número siguiente?  1,\u00A08,\u00A072,\u00A046,\u00A0521,\u00A0612,\u00A0343,\u00A0..."},
     .options = {{"Command2", "512"}, {"Command5", "927"}, {"Command3", "434"}, {"Command1", "215"}, {"Command4", "729"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form62", .level = 19.15},
    // 'Todos lo son' and 'algunos no lo son' contradict each other: exactly one of them is true. The claim
    // that contradicts 'ninguno lo es' is 'alguno lo es'. 'Todos lo son' is its contrary (both may be false),
    // the pull of the plain opposite; 'algunos no lo son' copies the pair, 'no todos lo son' says the same, and
    // 'casi ninguno' softens. Target 18.4: contradiction told from contrariety; ~40 s.
    {.number = 62, .screenName = "Form62", .caption = "PREGUNTA 62",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"TODOS\u00A0LO\u00A0SON es a ALGUNOS\u00A0NO\u00A0LO\u00A0SON como NINGUNO\u00A0LO\u00A0ES es a..."},
     .options = {{"Command3", "todos lo son"}, {"Command5", "algunos no lo son"}, {"Command2", "no todos lo son"}, {"Command4", "alguno lo es"}, {"Command1", "casi ninguno lo es"}},
     .countedOption = "Command4",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form63", .level = 17.75},
    // 'Deletéreo' means deadly, harmful: 'nocivo'. Delicioso answers the look-alike 'delectable', volátil the
    // look-alike 'etéreo', borrable the look-alike 'deleble'. Target 18.6: a learned word known to few adults,
    // each lure a sound-alike. Level ~19.0; ~15 s.
    {.number = 63, .screenName = "Form63", .caption = "PREGUNTA 63",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows3x1,
     .prompt = {"¿Qué palabra significa lo mismo que DELETÉREO?"},
     .options = {{"Command2", "nocivo"}, {"Command4", "delicioso"}, {"Command3", "volátil"}, {"Command5", "borrable"}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form64", .level = 19.15},
    // Every noble is rich and no sage is rich, so no noble is a sage; some poets are nobles, so those poets are
    // not sages: 'algún poeta no es sabio' (checked over every model of the three premises: it alone of the
    // five follows). 'Ningún poeta es sabio' says too much (a poet who is not a noble may be a sage), the most
    // drawing lure; 'algún sabio no es poeta' and 'algún noble es sabio' do not follow, the second is false, and
    // 'no se deduce nada' answers the feeling that three premises on four classes leave everything open.
    // Target 18.8: a chain of two steps, the conclusion about poets reached through the rich; ~60 s.
    {.number = 64, .screenName = "Form64", .caption = "PREGUNTA 64",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"Supón que ningún sabio es rico, que todos los nobles son ricos y que algunos poetas son nobles. ¿Qué se deduce con seguridad?"},
     .options = {{"Command4", "Ningún poeta es sabio"}, {"Command5", "Algún sabio no es poeta"}, {"Command3", "Algún noble es sabio"}, {"Command1", "Algún poeta no es sabio"}, {"Command2", "No se deduce nada"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form65", .level = 19},
    // Suegro, yerno and cuñado are relatives by marriage (parientes políticos): the spouse's father, the
    // daughter's husband, the spouse's brother or the sister's husband. Sobrino, the sibling's son, is a relative
    // by blood. No other property singles one out: the generations run one up (suegro), level (cuñado) and
    // one down (yerno, sobrino); all four are masculine; the lengths are 6, 5, 6 and 7 letters. It replaces
    // squares and a cube, school arithmetic; this one asks for the family an adult marries into. Target 18.9;
    // ~15 s.
    {.number = 65, .screenName = "Form65", .caption = "PREGUNTA 65",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"En este grupo, ¿qué palabra no corresponde?"},
     .options = {{"Command3", "suegro"}, {"Command1", "yerno"}, {"Command2", "sobrino"}, {"Command4", "cuñado"}},
     .countedOption = "Command2",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form66", .level = 15},
    // 67 minutes after 12:00 it is 1:07: the minute hand stands at 7 x 6 = 42 degrees, the hour hand at
    // 30 + 67 x 0,5 = 33,5, so 8,5 degrees. Traps: 12 (the hour hand left on the 1), 3,5 (only its drift), 351,5
    // (the larger angle, excluded by 'menor'). Target 19.1: four steps, the moving hour hand; ~90 s. The hands
    // are 'manecillas', said everywhere ('agujas' in one region).
    {.number = 66, .screenName = "Form66", .caption = "PREGUNTA 66",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Son las doce en punto. Dentro de 67\u00A0minutos, ¿cuántos grados medirá el ángulo menor que forman las dos manecillas del reloj? Escribe solo el número, con coma decimal si hace falta, por ejemplo 3,5."},
     .answerLiteral = "8,5", .answerTransform = AnswerTransform::None, .acceptButton = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form67", .level = 20.35},
    // Each term adds itself written backwards: 13 + 31 = 44, 44 + 44 = 88, 88 + 88 = 176, 176 + 671 = 847,
    // 847 + 748 = 1595, 1595 + 5951 = 7546. The middle steps look like doubling, so 3190 is the lure; 2442 adds
    // the term before, 2343 repeats the last step, 7456 slips two figures. Target 19.1: a rule on the figures
    // hidden behind doubling; ~70 s.
    {.number = 67, .screenName = "Form67", .caption = "PREGUNTA 67",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"13,\u00A044,\u00A088,\u00A0176,\u00A0847,\u00A01595,\u00A0...  ¿Cuál es el número siguiente en esta serie?"},
     .options = {{"Command2", "3190"}, {"Command4", "2442"}, {"Command5", "7546"}, {"Command1", "2343"}, {"Command3", "7456"}},
     .countedOption = "Command5",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "form68", .level = 20},
    // Pages 1-9 take 9 digits, 10-99 take 90 x 2 = 180, 100-416 are 317 pages x 3 = 951: 1140. The prompt names the
    // first two ranges, so the work is the third and its count of pages. Traps: 1248 (416 x 3), 1137 (316
    // three-digit pages, the fencepost), 1143 (318), 1131 (89 two-digit pages). Target 19.4; ~75 s.
    {.number = 68, .screenName = "form68", .caption = "PREGUNTA 68",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Para numerar todas las páginas de un libro, de la 1 a la 416, ¿cuántas cifras hay que escribir en total? (Las páginas de la 1 a la 9 llevan una cifra; de la 10 a la 99, dos.) Escribe solo el número, sin puntos."},
     .answerLiteral = "1140", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form69", .level = 17.75},
    // 'Procaz' means shameless, insolent: 'insolente'. Prolijo, próspero and precavido share its first
    // letters, perspicaz its ending; none is close in meaning. Target 19.6: a rare word, known to few adults,
    // among look-alikes; ~15 s.
    {.number = 69, .screenName = "Form69", .caption = "PREGUNTA 69",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"¿Qué palabra significa lo mismo que PROCAZ?"},
     .options = {{"Command4", "prolijo"}, {"Command1", "insolente"}, {"Command5", "perspicaz"}, {"Command3", "precavido"}, {"Command2", "próspero"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form70", .level = 19},
    // Rain always wets the ground, so while it rains the ground is wet: wet ground is necessary for rain, not
    // sufficient (it may be wet for other reasons). Both halves stand in the present, at the same moment, so the
    // ground has had no time to dry. Suficiente answers the quick reversal of the rule; ninguna answers 'it may
    // have other causes'; ambas cosas reads the rule as 'if and only if'; depende answers 'it depends on the
    // weather'. Target 19.8: the converse of a conditional. Level ~19.6; ~40 s.
    {.number = 70, .screenName = "Form70", .caption = "PREGUNTA 70",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"Regla: «Siempre que llueve, el suelo está mojado». Según esa regla, para que esté lloviendo, que el suelo esté mojado es una condición ¿necesaria, suficiente, ambas cosas o ninguna? ¿O\u00A0depende?"},
     .options = {{"Command3", "suficiente"}, {"Command4", "ninguna"}, {"Command5", "ambas cosas"}, {"Command1", "depende"}, {"Command2", "necesaria"}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form71", .level = 19.5},
    // Each weighing has three outcomes (left heavier, right heavier, level), so it can cut the suspects to a
    // third: 243 -> 81 -> 27 -> 9 -> 3 -> 1, five weighings; four tell at most 3 x 3 x 3 x 3 = 81 coins apart. The
    // example in brackets shows the three outcomes on three coins; a bright adult who takes the hint on to 9, 27
    // and so on solves it. The trap is 8 (halving, as if the coins left off the scale told nothing); 7 and 6 are
    // slips in the halving. Target 20.0; ~60 s.
    {.number = 71, .screenName = "Form71", .caption = "PREGUNTA 71",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Entre 243\u00A0monedas de aspecto igual hay una falsa, que pesa algo más que las otras. Con una balanza de dos platillos, sin pesas, ¿cuántas pesadas hacen falta como mínimo para encontrarla con seguridad? (Entre 3\u00A0monedas basta una pesada.) Escribe solo el número."},
     .answerLiteral = "5 ", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form72", .level = 19.35},
    // Ciro and Eva accuse each other, so exactly one of them lies. Ana and Dani stand or fall together (Dani
    // says Ana tells the truth), and with only two liars they cannot both lie: both tell the truth, so Bea lies,
    // as Ana says. Bea's claim is then false while Dani tells the truth, so Ciro lies, and Eva tells the truth:
    // Bea and Ciro. Every other pair breaks a claim (checked over all ten pairs). The traps are Ciro and Eva (the
    // pair that accuse each other) and Ana and Bea (Ana's accusation taken as a lie). Target 20.2: four steps of
    // case analysis, each fixed by the count of two; ~90 s.
    {.number = 72, .screenName = "Form72", .caption = "PREGUNTA 72",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"Entre Ana, Bea, Ciro, Dani y Eva, dos mienten y tres dicen la verdad. Ana: «Bea miente». Bea: «Ciro y Dani dicen la verdad». Ciro: «Eva miente». Dani: «Ana dice la verdad». Eva: «Ciro miente». ¿Quiénes mienten?"},
     .options = {{"Command4", "Ciro y Eva"}, {"Command1", "Bea y Ciro"}, {"Command2", "Ana y Bea"}, {"Command3", "Bea y Eva"}, {"Command5", "Ana y Dani"}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form73",
     .promptName = "E", .level = 18.25},
    // 72 km/h is 20 metres a second. From the moment the engine enters until the last carriage leaves, the
    // front of the train runs the tunnel and then the train's own length: 400 + 200 = 600 metres, 30 seconds.
    // Checked from the tail: it enters 200 metres after the engine, at 10 s, and runs 400 more, to 30 s. The
    // traps are 20 (the tunnel alone), 10 (the train alone), 8 and 12 (km/h taken for metres a second in some
    // step). A bright adult who sets out the two steps (the unit, then the length to run) solves it. Target
    // 20.3; ~60 s.
    {.number = 73, .screenName = "Form73", .caption = "PREGUNTA 73",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un tren de 200\u00A0metros de largo va a 72\u00A0km/h y cruza un túnel de 400\u00A0metros. ¿Cuántos segundos pasan desde que la locomotora entra en el túnel hasta que el último vagón sale de él? Escribe solo el número."},
     .answerLiteral = "30", .answerTransform = AnswerTransform::None, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form74", .level = 18.9},
    // The word is read backwards and its letters then move three, two and one places (PRT: TRP, WTQ; SPQ: QPS,
    // TRT), so PPP is SRQ. Read forwards no shift fits (P goes to W, T to Q), no letter-for-letter code fits
    // (P becomes Q and R), and every other position-to-position reading fails one example. All letters lie after
    // O, clear of the Ñ. Target 20.5: two steps, the reversal hidden; ~90 s.
    {.number = 74, .screenName = "Form74", .caption = "PREGUNTA 74",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En un código, PRT se escribe WTQ y SPQ se escribe TRT. ¿Cómo se escribe PPP en ese código? Escribe las tres letras seguidas, sin espacios."},
     .answerLiteral = "SRQ", .answerTransform = AnswerTransform::UpperCase, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form75", .level = 20.5},
    // The code reverses the number and changes every digit d into 9 - d (305: 503, 496; 81726: 62718, 37281), so
    // 79873785 becomes 41262102. The examples have three and five digits, so no block-by-block reading fits
    // them; reversing alone or changing alone fails one example. Target 20.7: two steps to find; ~90 s.
    {.number = 75, .screenName = "Form75", .caption = "PREGUNTA 75",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En un código, 305 se escribe 496 y 81726 se escribe 37281. ¿Cómo se escribe 79873785 en ese código? Escribe solo las cifras, sin espacios."},
     .answerLiteral = "41262102", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form76", .level = 20.45},
    // The dry matter, 1 % of 400 = 4 kilos, does not change; after drying it is 2 % of the weight, so the
    // cucumbers weigh 4 / 0,02 = 200 kilos. The trap is 396 (taking 1 % of the weight away). Target 20.8: the
    // answer defies the first impression, and the step is to hold the dry part fixed; ~60 s.
    {.number = 76, .screenName = "Form76", .caption = "PREGUNTA 76",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un montón de 400\u00A0kilos de pepinos tiene un 99\u00A0% de agua. Al secarse al sol pierden agua, y el agua pasa a ser el 98\u00A0% de su peso. ¿Cuántos kilos pesan ahora? Escribe solo el número."},
     .answerLiteral = "200", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form77", .level = 21.65},
    // Either Ana is married, and she looks at Pedro, who is not, or she is not, and Juan, who is married, looks
    // at her: so yes, whichever she is. 'No se puede saber' is the answer most adults give, stopping at the one
    // fact missing; 'No' answers the two pairs taken one at a time. Target 21.0: the case split that the
    // question hides, against a strong pull to stop; ~45 s. 'Que no lo esté': the subjunctive the
    // relative clause asks for.
    {.number = 77, .screenName = "Form77", .caption = "PREGUNTA 77",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"Juan mira a Ana, y Ana mira a Pedro. Juan está casado y Pedro no lo está; de Ana no se sabe. ¿Hay alguna persona casada que mire a otra que no lo esté?"},
     .options = {{"Command3", "No."}, {"Command1", "Sí."}, {"Command2", "No se puede saber."}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form78", .level = 21},
    // The rule is broken only by a vowel with an odd number: the A may hide an odd number and the 7 a vowel; the D
    // and the 4 cannot break it, whatever they hide (the rule says nothing of consonants). 'La A y el 4' is the
    // answer most adults give, matching the rule's words; 'Solo la A' forgets the contrapositive. Target 21.2: a
    // conditional to test by what would refute it, which only a small share of adults do unprompted; ~60 s.
    // The cards are looked at from behind ('mirar por detrás', said everywhere; 'volver' a card was said in
    // one region), which the options answer as they are, with no preposition to add.
    {.number = 78, .screenName = "Form78", .caption = "PREGUNTA 78",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"Cuatro tarjetas tienen una letra en una cara y un número en la otra. Se ven A, D, 4 y 7. ¿Qué tarjetas, y solo esas, hay que mirar por detrás para saber con seguridad si se cumple la regla «Si una tarjeta tiene una vocal, en la otra cara tiene un número par»?"},
     .options = {{"Command3", "Solo la A."}, {"Command2", "La A y el 4."}, {"Command1", "La A y el 7."}},
     .countedOption = "Command1",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form79", .level = 22},
    // The hat moves with the water, so in the water the rower rows away from it for 10 minutes and back for as
    // long, whatever his speed: it is found 20 minutes after it fell, 1650 / 3 = 550 metres downstream. The traps
    // are 275 (the 10 minutes only) and the feeling that the rower's speed is missing. Target 21.3: the problem
    // seen from the water, where the current drops out; ~90 s. '¿A' keeps to 'cuántos' by a no-break space, so no
    // line ends in it.
    {.number = 79, .screenName = "Form79", .caption = "PREGUNTA 79",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Un remero sube un río a velocidad constante respecto al agua. Se le cae el sombrero, que flota, y tarda 10\u00A0minutos en notarlo; da la vuelta y lo alcanza. El agua avanza 1650\u00A0metros por hora. ¿A\u00A0cuántos metros de donde cayó lo alcanza? Escribe solo el número."},
     .answerLiteral = "550", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form80", .level = 21.5},
    // With figures a (tens) and b (units): turned round the number loses 9(a - b) = 27, so a - b = 3, and the two
    // together make 11(a + b) = 55, so a + b = 5: a = 4, b = 1, 41 (41 - 14 = 27, 41 + 14 = 55). Tried one by
    // one, the numbers that lose 27 turned round are 30, 41, 52, 63, 74, 85 and 96, and only 41 and 14 add up to
    // 55 (30 and 3 make 33, 52 and 25 make 77). The trap is 14 (the number turned round); (55 + 27) / 2 also
    // gives 41 at once, to one who sees the two numbers as a sum and a difference. A bright adult solves it
    // by setting the two conditions out, or by trying the seven numbers the first allows. Target 21.6; ~90 s.
    {.number = 80, .screenName = "Form80", .caption = "PREGUNTA 80",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Al invertir el orden de las dos cifras de un número se obtiene otro número 27\u00A0unidades menor, y entre los dos suman 55. ¿Cuál es el número? Escribe solo el número."},
     .answerLiteral = "41", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form81", .level = 16.75},
    // A number has exactly four divisors when it is p x q (p and q different primes) or p x p x p. Up to 30: 6,
    // 10, 14, 15, 21, 22, 26 and the cubes 8 and 27: 9. The lures are 7 (the cubes forgotten), 8 (one of them
    // forgotten, or 27), 10 and 11 (a square such as 4 or 9, which has three, counted in). Target 21.8: the
    // numbers listed one by one with their divisors, or their form seen; ~90 s.
    {.number = 81, .screenName = "Form81", .caption = "PREGUNTA 81",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows2x1x2,
     .prompt = {"¿Cuántos números enteros del 1 al 30 tienen exactamente cuatro divisores? (Por ejemplo, el 6 los tiene: 1, 2, 3 y 6.)"},
     .options = {{"Command3", "7"}, {"Command4", "8"}, {"Command5", "10"}, {"Command2", "9"}, {"Command1", "11"}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form82", .level = 19.25},
    // 25 December is the 359th day, 358 = 51 x 7 + 1 days after 1 January, so the year starts on a Wednesday.
    // The 13th falls five weekdays after the 1st, so a Friday 13th needs a month that starts on Sunday: the
    // months start Wed, Sat, Sat, Tue, Thu, Sun, so June, 6. The traps are 12 (the month given), 8 or 2 (a
    // slip of one day in the step back) and 3 or 5 (a slip in the month lengths). Target 21.9: a step back
    // over the year, then five steps of calendar arithmetic; ~120 s.
    {.number = 82, .screenName = "Form82", .caption = "PREGUNTA 82",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En un año no bisiesto, el 25\u00A0de diciembre cae en jueves. ¿En qué mes de ese año cae el primer viernes\u00A013? Escribe solo el número del mes (enero es 1 y diciembre es 12)."},
     .answerLiteral = "6 ", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form83", .level = 21},
    // Luis is 6 years older and the two make 42, so Luis is 24 and Ana 18. Luis was 18 six years ago, when Ana was
    // 12. The traps are 18 (Ana's age now), 24, and 6 (the gap). Target 22.1: the ages from a sum and a
    // difference, then a shift in time named through the other's age; ~60 s.
    {.number = 83, .screenName = "Form83", .caption = "PREGUNTA 83",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Luis tiene 6\u00A0años más que Ana, y entre los dos suman 42\u00A0años. ¿Cuántos años tenía Ana cuando Luis tenía la edad que ella tiene ahora? Escribe solo el número."},
     .answerLiteral = "12", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form84", .level = 16.15},
    {.number = 84, .screenName = "Form84", .caption = "PREGUNTA 84",
     .kind = QuestionKind::FigureChoice, .layout = QuestionLayout::Figure,
     .options = {{"Command2", "A)"}, {"Command1", "B)"}, {"Command4", "C)"}, {"Command3", "D)"}, {"Command5", "E)"}},
     .countedOption = "Command3",
     .figure = Asset::Figure84,
     .skipPicture = "Picture3", .skipLabel = "Label2", .nextScreen = "Form85", .level = 17.5},
    // Of the three gold coins, each as likely to be the one drawn, two lie in the box of two gold coins: 2/3. '1/2'
    // is the answer nearly everyone gives (two boxes left, the gold-gold and the mixed, taken as equally likely);
    // '1/3' counts the boxes. Target 22.4: conditional chance against a strong first impression; ~90 s.
    {.number = 85, .screenName = "Form85", .caption = "PREGUNTA 85",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::ThreeColumn,
     .prompt = {"Hay tres cajas: una con dos monedas de oro, otra con dos de plata y otra con una de cada. Se elige una caja al azar y se saca de ella, sin mirar, una moneda, que resulta ser de oro. ¿Qué probabilidad hay de que la otra moneda de esa caja también sea de oro?"},
     .options = {{"Command3", "La probabilidad es 1/2."}, {"Command2", "La probabilidad es 2/3."}, {"Command1", "La probabilidad es 1/3."}},
     .countedOption = "Command2",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form86", .level = 21.75},
    // 'Ser primo de' is symmetric (if A is B's cousin, B is A's), 'ser tío de' is not; 'ser igual a' is
    // symmetric, so its asymmetric partner is 'ser mayor que'. Read as a step up a generation, the pair points to
    // 'mayor que' too. 'Vecino de', 'idéntico a' and 'parecido a' are all symmetric: 'idéntico' answers the
    // synonym, 'parecido' the weaker likeness, 'vecino' a relation between people. Target 22.6: a formal
    // property; ~40 s.
    {.number = 86, .screenName = "Form86", .caption = "PREGUNTA 86",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FourRows2x2,
     .prompt = {"SER PRIMO DE es a SER TÍO DE como SER IGUAL A es a..."},
     .options = {{"Command5", "ser vecino de"}, {"Command4", "ser mayor que"}, {"Command1", "ser idéntico a"}, {"Command2", "ser parecido a"}},
     .countedOption = "Command4",
     .skipPicture = "Picture2", .skipLabel = "Label2", .nextScreen = "Form87", .level = 18.75},
    // The lamp must come back after every crossing but the last. The two slowest cross together: 1 and 2 go (2),
    // 1 comes back (1), 4 and 8 go (8), 2 comes back (2), 1 and 2 go (2): 15 minutes. The trap is 16, the fastest
    // taking each one over and coming back each time (2 + 1 + 4 + 1 + 8); 17 and more come from other orders.
    // Target 22.8: the best plan goes against the first one, the slow pair sent together; ~120 s.
    {.number = 87, .screenName = "Form87", .caption = "PREGUNTA 87",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"Cuatro personas cruzan de noche un puente con una sola linterna, necesaria en cada cruce. Pasan como mucho dos a la vez, al paso del más lento. Solas tardan 1, 2, 4 y 8\u00A0minutos. ¿En cuántos minutos, como mínimo, cruzan todas? Escribe solo el número."},
     .answerLiteral = "15", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form88", .level = 21},
    // Of the 10 pairs of balls that can come out (5 x 4 / 2), 3 are two red ones and 1 two blue ones: 4 / 10 =
    // 2/5. Drawn one after the other: 3/5 x 2/4 + 2/5 x 1/4 = 6/20 + 2/20 = 2/5 as well. The traps are 1/2 (two
    // colours, same or not), 13/25 (the first ball put back: 9/25 + 4/25), 3/10 (the red pair alone) and 3/5. It
    // replaces a five-box version of the three-door problem, which almost no one solved; this is a count a bright
    // adult carries through by listing the pairs. Target 22.9; ~75 s.
    {.number = 88, .screenName = "Form88", .caption = "PREGUNTA 88",
     .kind = QuestionKind::TypedEntry, .layout = QuestionLayout::Entry,
     .prompt = {"En una bolsa hay 3\u00A0bolas rojas y 2\u00A0azules. Se sacan dos a la vez, al azar. ¿Qué probabilidad hay de que las dos sean del mismo color? Escribe la fracción simplificada, por ejemplo 3/4."},
     .answerLiteral = "2/5 ", .answerTransform = AnswerTransform::Second, .acceptButton = "command1",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form89", .level = 19},
    // Each term adds the sum of its own figures: 16 + 7 = 23, 23 + 5 = 28, 28 + 10 = 38, 38 + 11 = 49, 49 + 13 = 62.
    // The start (1, 2, 4, 8, 16) looks like a doubling, and 76 answers it; the product of the figures fits the
    // start too but gives 22 after 16, so the sixth term rules it out. 60 repeats the last step, 54 and 50 take
    // the steps for a run of their own. Target 23.2: a rule on the figures, hidden behind a doubling start; ~75 s.
    {.number = 89, .screenName = "Form89", .caption = "PREGUNTA 89",
     .kind = QuestionKind::Choice, .layout = QuestionLayout::FiveRows3x2,
     .prompt = {"1,\u00A02,\u00A04,\u00A08,\u00A016,\u00A023,\u00A028,\u00A038,\u00A049,\u00A0...  ¿Qué número sigue en esta serie?"},
     .options = {{"Command5", "76"}, {"Command1", "50"}, {"Command4", "60"}, {"Command2", "54"}, {"Command3", "62"}},
     .countedOption = "Command3",
     .skipPicture = "Picture1", .skipLabel = "Label2", .nextScreen = "Form90", .level = 19.5},
    // NINGÚN MES TIENE CINCO LUNES Y CINCO VIERNES: true. A month of 31 days has four whole weeks and three days
    // more, which are three days in a row; five Mondays and five Fridays would need the five days from Monday
    // to Friday among them. Swapping the two days gives the same sentence, so every order that makes one is
    // true. The first impression ('surely some month does') pulls to 'false'; the count settles it. Target 23.2,
    // though the two buttons give chance half; ~45 s.
    {.number = 90, .screenName = "Form90", .caption = "PREGUNTA 90",
     .kind = QuestionKind::TrueFalse, .layout = QuestionLayout::TrueFalse,
     .prompt = {TrueFalseInstruction, "VIERNES CINCO MES LUNES TIENE Y NINGÚN CINCO"},
     .options = {{"Command1", "Verdadera"}, {"Command2", "Falsa"}},
     .countedOption = "Command1",
     .skipPicture = "Picture1", .skipLabel = "Label3", .nextScreen = "Form91", .level = 18.25},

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

QString itemCanonicalText(const QuestionScreen &question)
{
    QStringList lines;
    for (const QString &line : question.prompt)
        lines << QStringLiteral("prompt\t") + line;
    for (const OptionButton &o : question.options)
        lines << QStringLiteral("option\t") + o.caption;
    if (question.kind == QuestionKind::FigureChoice)
        lines << QStringLiteral("figure\t") + figureDescription(question.figure);
    return lines.join(u'\n');
}

QString itemTextHash(const QuestionScreen &question)
{
    const QByteArray digest =
        QCryptographicHash::hash(itemCanonicalText(question).toUtf8(), QCryptographicHash::Sha256);
    return QString::fromLatin1(digest.toHex().left(8));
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
