#pragma once
// The answer key and the mental-age table as the tests know them: written
// down here on their own, row by row from the test's printed key, and never
// read from the program's bank. The bank is compared with this table
// (tests/content/test_answer_key.cpp), and every test that needs to know the
// right answer to a question takes it from here, so that a wrong counted
// option or literal in the bank cannot agree with itself.

#include <QSize>
#include <QString>
#include <QStringList>
#include <vector>

#include "content/question_bank.h"

namespace qorvanel::testing {

struct KeyRow {
    int number = 0;
    QString screen;
    QuestionKind kind = QuestionKind::Choice;
    QSize figure; // FigureChoice: the figure's size in pixels

    // The option controls in reading order (top row first, left to right);
    // on a typed question the text box and the accept button.
    QStringList controls;
    // The captions the key prints with the controls: "Verdadera" / "Falsa"
    // and "A)" .. "E)". Empty on the other kinds, whose wording is the bank's.
    QStringList captions;

    QString counted;      // the counted option control; empty on typed questions
    int countedPlace = 0; // its place in reading order, from 1
    QString literal;      // typed questions: the accepted text
    int width = 0;        // typed questions: the width of the answer field
    AnswerTransform transform = AnswerTransform::None;

    QString next;
    QString skipPicture;
    QString skipLabel;

    bool typed() const { return kind == QuestionKind::TypedEntry; }
    // The option buttons; none on a typed question.
    QStringList options() const { return typed() ? QStringList() : controls; }
    QString acceptButton() const { return typed() ? controls.value(1) : QString(); }
    // What a person types to answer rightly: the literal without the blanks
    // that fitting it to its width adds anyway.
    QString rightEntry() const;
    // The first option in reading order that does not count.
    QString wrongOption() const;
};

// The ninety rows, question 1 first.
const std::vector<KeyRow> &answerKey();
const KeyRow &keyRow(int number); // 1 .. 90
const KeyRow *keyRowFor(const QString &screen);

// The mental age in months for a count of correct answers: the test's
// printed table, 1 .. 90; 0 for a count without an entry.
int referenceMentalAge(int correct);

} // namespace qorvanel::testing
