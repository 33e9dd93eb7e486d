// Every defined screen as laid out: texts whole inside their rectangles,
// controls inside their windows, and the question screens within the
// arrangements they share. Writes a gallery of every screen to look at.

#include <QDir>
#include <QFontMetrics>

#include "components/text_wrap.h"
#include "content/question_bank.h"
#include "screens/question_layout.h"
#include "screens/units.h"
#include "tests/support/harness.h"

using namespace qorvanel;
using namespace qorvanel::testing;

namespace {

void forEachControl(const std::vector<ControlDefinition> &controls,
                    const std::function<void(const ControlDefinition &)> &visit)
{
    for (const ControlDefinition &c : controls) {
        visit(c);
        forEachControl(c.children, visit);
    }
}

bool within(int value, int low, int high)
{
    return value >= low && value <= high;
}

// Reading order: top row first, left to right.
QStringList readingOrder(const ScreenDefinition &s, const QStringList &names)
{
    std::vector<const ControlDefinition *> buttons;
    for (const QString &n : names)
        buttons.push_back(findControl(s, n));
    std::sort(buttons.begin(), buttons.end(), [](auto *a, auto *b) {
        return a->rect.top != b->rect.top ? a->rect.top < b->rect.top : a->rect.left < b->rect.left;
    });
    QStringList order;
    for (auto *b : buttons)
        order << b->name;
    return order;
}

} // namespace

class TestScreenLayouts : public QObject {
    Q_OBJECT
private slots:
    void labelsReadWithValuesOnTheirScreen_data() { everyTextFitsItsRectangle_data(); }
    void labelsReadWithValuesOnTheirScreen()
    {
        // What a label reads with is a value shown on its own screen: a
        // misspelt name would leave the value unsaid.
        QFETCH(QString, screen);
        const ScreenDefinition s = *screenDefinition(screen);
        forEachControl(s.controls, [&](const ControlDefinition &c) {
            for (const QString &name : c.readWith) {
                const QString where = screen + QLatin1Char('/') + c.name + QStringLiteral(" reads with ") + name;
                QVERIFY2(c.kind == ControlKind::Label, qPrintable(where));
                const ControlDefinition *value = findControl(s, name);
                QVERIFY2(value, qPrintable(where));
                QVERIFY2(value->kind == ControlKind::LedDisplay || value->kind == ControlKind::NiftoMeter
                             || value->kind == ControlKind::PictureBox,
                         qPrintable(where));
            }
        });
    }

    void everyTextFitsItsRectangle_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QString &name : allScreenNames())
            QTest::newRow(qPrintable(name)) << name;
    }
    void everyTextFitsItsRectangle()
    {
        QFETCH(QString, screen);
        const ScreenDefinition s = *screenDefinition(screen);
        forEachControl(s.controls, [&](const ControlDefinition &c) {
            const QString where = screen + QLatin1Char('/') + c.name;
            const QFontMetrics metrics(qFont(c.font));
            const QRect box = pixels(c.rect);
            if (c.kind == ControlKind::Label) {
                const QSize area = c.framed ? box.size() - QSize(2, 2) : box.size();
                QVERIFY2(textFits(c.caption, metrics, area), qPrintable(where + ": " + c.caption));
            } else if (c.kind == ControlKind::CommandButton) {
                QVERIFY2(metrics.horizontalAdvance(c.caption) + 8 <= box.width(), qPrintable(where));
                QVERIFY2(metrics.height() <= box.height(), qPrintable(where));
            } else if (c.kind == ControlKind::Label3D && !c.caption.isEmpty()) {
                QVERIFY2(metrics.horizontalAdvance(c.caption) + 6 <= box.width(), qPrintable(where));
            }
        });
    }

    void controlsLieInsideTheirWindows_data() { everyTextFitsItsRectangle_data(); }
    void controlsLieInsideTheirWindows()
    {
        QFETCH(QString, screen);
        const ScreenDefinition s = *screenDefinition(screen);
        if (s.windowState == WindowState::Maximized)
            return; // the desktop is the window; checked by the desktop tests
        const ClientSize client = clientSize(s);
        // The window keeps its stored size unless a control would be cut.
        const FrameTwips frame = nominalFrame(s.borderStyle);
        QVERIFY(client.width >= s.rect.width - frame.width);
        for (const ControlDefinition &c : s.controls) {
            if (c.kind == ControlKind::Timer)
                continue;
            const QString where = screen + QLatin1Char('/') + c.name;
            QVERIFY2(c.rect.left >= 0 && c.rect.top >= 0, qPrintable(where));
            QVERIFY2(c.rect.right() <= client.width && c.rect.bottom() <= client.height, qPrintable(where));
        }
    }

    void questionScreensKeepTheirArrangements_data()
    {
        QTest::addColumn<int>("number");
        for (const QuestionScreen &q : questionBank())
            QTest::newRow(qPrintable(q.screenName)) << q.number;
    }
    void questionScreensKeepTheirArrangements()
    {
        QFETCH(int, number);
        const QuestionScreen &q = questionBank().at(size_t(number - 1));
        const ScreenDefinition s = questionScreen(q);
        QCOMPARE(s.name, q.screenName);
        QCOMPARE(s.caption, q.caption);
        QVERIFY(within(s.rect.width, 4725, 4815));
        QCOMPARE(s.rect.height, number == 49 ? 4035 : 4020);
        QVERIFY(within(s.rect.left, 2205, 2295) && within(s.rect.top, 2325, 2355));
        QCOMPARE(s.borderStyle, BorderStyle::Sizable);

        // The skip arrow: exactly 1440 right of and 120 above its label.
        const ControlDefinition *arrow = findControl(s, q.skipPicture);
        const ControlDefinition *skipLabel = findControl(s, q.skipLabel);
        QVERIFY(arrow && skipLabel);
        QCOMPARE(arrow->rect.left, skipLabel->rect.left + 1440);
        QCOMPARE(arrow->rect.top, skipLabel->rect.top - 120);
        QCOMPARE(arrow->rect.width, 495);
        QCOMPARE(skipLabel->caption, QStringLiteral("Pasar pregunta"));
        QVERIFY(within(skipLabel->rect.left, 1800, 2400) && within(skipLabel->rect.top, 2760, 3240));
        const auto arrowAt = std::find_if(s.controls.begin(), s.controls.end(), [&](auto &c) { return c.name == arrow->name; });
        const auto labelAt = std::find_if(s.controls.begin(), s.controls.end(), [&](auto &c) { return c.name == skipLabel->name; });
        QVERIFY(arrowAt < labelAt); // in front of it

        // The first focus: the box on entry screens, a picture elsewhere.
        const ControlDefinition *first = nullptr;
        forEachControl(s.controls, [&](const ControlDefinition &c) {
            if (c.takesFocus() && (!first || c.tabIndex < first->tabIndex))
                first = &c;
        });
        QVERIFY(first);
        QCOMPARE(first->kind, q.kind == QuestionKind::TypedEntry ? ControlKind::TextBox : ControlKind::PictureBox);

        if (q.kind == QuestionKind::TypedEntry) {
            const ControlDefinition *box = findControl(s, u"numero");
            const ControlDefinition *accept = findControl(s, q.acceptButton);
            QVERIFY(box && accept);
            QCOMPARE(accept->caption, QStringLiteral("Aceptar"));
            QVERIFY(within(box->rect.left, 1560, 2160) && within(box->rect.top, 1200, 1680));
            QCOMPARE(box->rect.height, 555);
            QCOMPARE(accept->rect.top, box->rect.top + 600);
            QVERIFY(within(box->rect.left - accept->rect.left, 0, 360));
            return;
        }
        QStringList names;
        for (const OptionButton &o : q.options)
            names << o.name;
        QCOMPARE(readingOrder(s, names), names);
        for (const OptionButton &o : q.options) {
            const ControlDefinition *b = findControl(s, o.name);
            QCOMPARE(b->caption, o.caption);
            QCOMPARE(b->rect.height, number == 84 ? 495 : 375);
            QCOMPARE(b->isDefault, number == 38 && o.name == QStringLiteral("Command4"));
            if (q.kind == QuestionKind::FigureChoice)
                QCOMPARE(b->rect.width, 615);
            else if (q.layout == QuestionLayout::ThreeColumn)
                QVERIFY(within(b->rect.width, 2295, 3015));
            else if (q.layout != QuestionLayout::FiveRows2x3)
                QVERIFY(within(b->rect.width, 975, 1935));
        }
        // Buttons never overlap each other.
        for (const QString &a : names)
            for (const QString &b : names)
                if (a < b)
                    QVERIFY2(!pixels(findControl(s, a)->rect).intersects(pixels(findControl(s, b)->rect)),
                             qPrintable(a + " " + b));
        if (const ControlDefinition *prompt = findControl(s, q.promptName); prompt && q.kind == QuestionKind::Choice) {
            QVERIFY(within(prompt->rect.left, 120, 720) && within(prompt->rect.top, 120, 720));
            QVERIFY(within(prompt->rect.width, 2175, 4680) && within(prompt->rect.height, 195, 1215));
            QCOMPARE(prompt->alignment, number == 57 ? Alignment::Centre : Alignment::Left);
        }
    }

    // The figures the layouts fix for particular screens, exactly. A control
    // is named as on its screen, or "#n" for the n-th option in reading order
    // (the bank's order, so a renamed button still finds its place); an empty
    // name is the window itself. -1 leaves that figure to the screen.
    void namedScreensStandAtTheirFigures_data()
    {
        QTest::addColumn<QString>("screen");
        QTest::addColumn<QString>("control");
        QTest::addColumn<TwipsRect>("expected");
        const auto add = [](const char *screen, const char *control, TwipsRect r) {
            QTest::addRow("%s/%s", screen, *control ? control : "window") << QString::fromLatin1(screen)
                                                                           << QString::fromLatin1(control) << r;
        };
        // The windows of the inventory that have figures of their own.
        add("MENTAL", "", {1215, 1440, 4560, 6810});
        add("Form91", "", {75, 360, 4305, 1590});
        add("Form92", "", {1035, 1965, 5775, 4305});
        add("noticias", "", {465, 360, 8580, 6915});
        add("ejemplo4", "", {2280, 2580, 4890, 4050});
        add("EJEMPLO1", "", {2265, 2580, 4890, 4020});
        add("ejemplo2", "", {2265, 2580, 4890, 4020});
        add("EJEMPLO3", "", {2265, 2595, 4905, 4035});
        add("FORM94", "", {2310, 2370, 4995, 3630});
        add("Form49", "", {-1, -1, -1, 4035});
        // Rows of 3 and 2: Form1's own figures.
        add("Form1", "#1", {360, 1200, -1, 375});
        add("Form1", "#2", {1920, 1200, -1, 375});
        add("Form1", "#3", {3480, 1200, -1, 375});
        add("Form1", "#4", {1200, 1800, -1, 375});
        add("Form1", "#5", {2640, 1800, -1, 375});
        // The cross.
        add("Form21", "#1", {1800, 1200, -1, 375});
        add("Form21", "#2", {360, 1800, -1, 375});
        add("Form21", "#3", {1800, 1800, -1, 375});
        add("Form21", "#4", {3240, 1800, -1, 375});
        add("Form21", "#5", {1800, 2400, -1, 375});
        // Rows of 2 and 3, narrow buttons.
        add("Form61", "#1", {1080, 1200, 735, 375});
        add("Form61", "#2", {2520, 1200, 735, 375});
        add("Form61", "#3", {840, 1680, 735, 375});
        add("Form61", "#4", {1800, 1680, 735, 375});
        add("Form61", "#5", {2760, 1680, 735, 375});
        // The column of three sentences: at 840 with a pitch of 480, but
        // Form77's at 1200 with a pitch of 600.
        for (const char *screen : {"Form15", "Form78", "Form85"}) {
            add(screen, "#1", {840, 1200, -1, 375});
            add(screen, "#2", {840, 1680, -1, 375});
            add(screen, "#3", {840, 2160, -1, 375});
        }
        add("Form77", "#1", {1200, 1200, -1, 375});
        add("Form77", "#2", {1200, 1800, -1, 375});
        add("Form77", "#3", {1200, 2400, -1, 375});
        // Form5: the series above the question.
        add("Form5", "Label1", {120, 480, 4335, 255});
        add("Form5", "Label2", {120, 840, 4215, 375});
        // The figure item with taller letter buttons.
        for (const char *option : {"#1", "#2", "#3", "#4", "#5"})
            add("Form84", option, {-1, -1, 615, 495});
        // True or false: the instruction's box and the "Verdadera" button.
        for (const char *screen : {"Form6", "Form7", "Form9", "Form28", "Form31", "Form90"}) {
            add(screen, "Label1", {-1, -1, 3855, 855});
            add(screen, "#1", {-1, -1, 1095, 375});
        }
    }
    void namedScreensStandAtTheirFigures()
    {
        QFETCH(QString, screen);
        QFETCH(QString, control);
        QFETCH(TwipsRect, expected);
        const std::optional<ScreenDefinition> s = screenDefinition(screen);
        QVERIFY2(s, qPrintable(screen));
        QString name = control;
        if (control.startsWith(QLatin1Char('#'))) {
            const QuestionScreen *q = findQuestion(screen);
            QVERIFY2(q, qPrintable(screen));
            const int n = control.mid(1).toInt();
            QVERIFY(n >= 1 && size_t(n) <= q->options.size());
            name = q->options.at(size_t(n - 1)).name;
        }
        TwipsRect got = s->rect;
        if (!name.isEmpty()) {
            const ControlDefinition *c = findControl(*s, name);
            QVERIFY2(c, qPrintable(screen + QLatin1Char('/') + name));
            got = c->rect;
        }
        QStringList wrong;
        const auto check = [&](const char *what, int want, int have) {
            if (want >= 0 && want != have)
                wrong << QStringLiteral("%1 %2, expected %3").arg(QLatin1String(what)).arg(have).arg(want);
        };
        check("left", expected.left, got.left);
        check("top", expected.top, got.top);
        check("width", expected.width, got.width);
        check("height", expected.height, got.height);
        QVERIFY2(wrong.isEmpty(), qPrintable(screen + QLatin1Char(' ') + name + QStringLiteral(": ") + wrong.join(u", ")));
    }

    // On the question screens and the samples no control touches another:
    // wherever a layout moves its buttons, the skip label and arrow, the
    // prompt and the text box keep clear of them.
    void controlsNeverTouch_data()
    {
        QTest::addColumn<QString>("screen");
        for (const QuestionScreen &q : questionBank())
            QTest::newRow(qPrintable(q.screenName)) << q.screenName;
        for (const char *name : {"EJEMPLO1", "ejemplo2", "EJEMPLO3", "ejemplo4"})
            QTest::newRow(name) << QString::fromLatin1(name);
    }
    void controlsNeverTouch()
    {
        QFETCH(QString, screen);
        const ScreenDefinition s = *screenDefinition(screen);
        for (const ControlDefinition &a : s.controls)
            for (const ControlDefinition &b : s.controls) {
                if (&a >= &b || a.kind == ControlKind::Timer || b.kind == ControlKind::Timer)
                    continue;
                const bool apart = a.rect.right() < b.rect.left || b.rect.right() < a.rect.left
                    || a.rect.bottom() < b.rect.top || b.rect.bottom() < a.rect.top;
                QVERIFY2(apart, qPrintable(screen + QLatin1Char('/') + a.name + QStringLiteral(" touches ") + b.name));
            }
    }

    void form57SeriesStandsOnALaterLine()
    {
        // The run of 33 blanks after the question moves the letter series
        // onto a line of its own, whole.
        const ScreenDefinition s = questionScreen(*findQuestion(u"Form57"));
        const ControlDefinition *prompt = findControl(s, u"Label1");
        const QString text = prompt->caption;
        const QString series = text.mid(text.lastIndexOf(QString(33, ' ')) + 33);
        const WrappedText wrapped = wrapText(text, QFontMetrics(qFont(prompt->font)), pixels(prompt->rect).width());
        QVERIFY(wrapped.lines.size() >= 2);
        QCOMPARE(wrapped.lines.constLast().trimmed(), series);
    }

    void gallery()
    {
        // Every screen as a person sees it, for review: <build>/gallery/*.png
        const QString dir = QDir::current().filePath(QStringLiteral("gallery"));
        // With a reference folder, every screen must match its image there.
        const QString reference = qEnvironmentVariable("QORVANEL_GALLERY_REFERENCE");
        // With a scale reference (the gallery at scale 1), every screen must
        // look like its 1x image scaled.
        const QString scaleReference = qEnvironmentVariable("QORVANEL_SCALE_REFERENCE");
        QDir().mkpath(dir);
        Harness h;
        for (const QString &name : allScreenNames()) {
            QVERIFY(h.host.ShowScreen(name));
            QWidget *w = h.host.window(name);
            QVERIFY(w);
            const QImage shot = w->grab().toImage();
            QVERIFY(!shot.isNull());
            QVERIFY(shot.save(QDir(dir).filePath(name + QStringLiteral(".png"))));
            if (!scaleReference.isEmpty()) {
                // At another scale the screen keeps its proportions: brought
                // back to the reference's size it looks the same, give or take
                // the finer text and edges.
                const QImage expected = QImage(QDir(scaleReference).filePath(name + QStringLiteral(".png")))
                                            .convertToFormat(QImage::Format_RGB32);
                QVERIFY2(!expected.isNull(), qPrintable(name));
                const qreal ratio = w->devicePixelRatioF();
                QVERIFY2(qAbs(shot.width() - expected.width() * ratio) <= 1.0 + ratio, qPrintable(name));
                const QImage back = shot.scaled(expected.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation)
                                        .convertToFormat(QImage::Format_RGB32);
                qint64 difference = 0;
                for (int y = 0; y < expected.height(); ++y)
                    for (int x = 0; x < expected.width(); ++x) {
                        const QRgb a = expected.pixel(x, y), b = back.pixel(x, y);
                        difference += qAbs(qRed(a) - qRed(b)) + qAbs(qGreen(a) - qGreen(b)) + qAbs(qBlue(a) - qBlue(b));
                    }
                const double mean = double(difference) / (3.0 * expected.width() * expected.height());
                QVERIFY2(mean < 12.0, qPrintable(QStringLiteral("%1 differs by %2 on average").arg(name).arg(mean)));
            }
            if (!reference.isEmpty()) {
                const QImage expected(QDir(reference).filePath(name + QStringLiteral(".png")));
                QVERIFY2(!expected.isNull(), qPrintable(name));
                QVERIFY2(expected.convertToFormat(QImage::Format_RGB32) == shot.convertToFormat(QImage::Format_RGB32),
                         qPrintable(name + QStringLiteral(" differs from the reference")));
            }
            if (name != QLatin1String("MENTAL") && h.host.IsLoaded(name))
                h.host.UnloadScreen(name);
            h.settle();
        }
    }
};

QORVANEL_TEST_MAIN(TestScreenLayouts)
#include "test_screen_layouts.moc"
