// Puzzles read from text in the forms other programs and people write, and the board as a line.
#include "board/board.h"
#include "game_file.h"
#include "puzzle_text.h"

#include <QString>

#include <gtest/gtest.h>

namespace {

// A puzzle with every digit and every row different, as a line.
const QString line = "1.3.5.7.9"
                     ".5.7.9.2."
                     "7.9.2.4.6"
                     ".3.5.7.9."
                     "5.7.9.2.4"
                     ".8.1.3.5."
                     "9.2.4.6.8"
                     ".4.6.8.1."
                     "6.8.1.3.5";

TPuzzleDigits lineDigits()
{
    TPuzzleDigits digits{};
    for (int i = 0; i < 81; ++i)
        digits[std::size_t(i)] = line[i] == u'.' ? 0 : std::uint8_t(line[i].unicode() - u'0');
    return digits;
}

// The line as nine rows, each row passed through the given decoration.
QString rows(QString (*decorate)(const QString &row), const QString &between = "\n")
{
    QStringList out;
    for (int r = 0; r < 9; ++r)
        out << decorate(line.mid(r * 9, 9));
    return out.join(between);
}

QString plain(const QString &row)
{
    return row;
}

QString bordered(const QString &row)
{
    return "| " + row.mid(0, 3) + " | " + row.mid(3, 3) + " | " + row.mid(6, 3) + " |";
}

// Rows as "abc|def|ghi" with a line of eleven dashes after every third row.
QString ssForm()
{
    QString text;
    for (int r = 0; r < 9; ++r) {
        const QString row = line.mid(r * 9, 9);
        text += row.mid(0, 3) + "|" + row.mid(3, 3) + "|" + row.mid(6, 3) + "\n";
        if (r == 2 || r == 5)
            text += "-----------\n";
    }
    return text;
}

// Rows as "abc|def|ghi" (or "|abc|def|ghi|" with outer), bands between them made of the
// separator, and the whole framed above and below by the frame, if any.
QString bandedForm(const QString &separator, bool outer, const QString &frame = {})
{
    QString text = frame.isEmpty() ? QString() : frame + "\n";
    const QString edge = outer ? "|" : "";
    for (int r = 0; r < 9; ++r) {
        const QString row = line.mid(r * 9, 9);
        text += edge + row.mid(0, 3) + "|" + row.mid(3, 3) + "|" + row.mid(6, 3) + edge + "\n";
        if (r == 2 || r == 5)
            text += separator + "\n";
    }
    return frame.isEmpty() ? text : text + frame + "\n";
}

struct Accepted {
    const char *name;
    QString text;
};

// Dashes stand for empty fields too: 81 on a line, or nine on each of nine lines, are the
// empty board, not borders.
TEST(PuzzleText, DashesMakeTheEmptyBoard)
{
    const QString oneLine(81, u'-');
    const QString nineLines = QStringList(9, QString(9, u'-')).join(u'\n');
    for (const QString &text : {oneLine, nineLines, QString(oneLine).split("").join(" ")}) {
        SCOPED_TRACE(text.toStdString());
        EXPECT_EQ(readPuzzleText(text), TPuzzleDigits{});
    }
    EXPECT_FALSE(holdsNoCells(oneLine));
}

TEST(PuzzleText, ReadsEveryAcceptedForm)
{
    QString zeros = line, mixed = line;
    zeros.replace(u'.', u'0');
    const QString emptyChars = "0-_*xX";
    for (int i = 0, k = 0; i < 81; ++i)
        if (mixed[i] == u'.')
            mixed[i] = emptyChars[k++ % emptyChars.size()];
    QString grid;
    for (int r = 0; r < 9; ++r) {
        if (r % 3 == 0)
            grid += "+-------+-------+-------+\n";
        grid += bordered(line.mid(r * 9, 9)) + "\n";
    }
    grid += "+=======+=======+=======+\n";
    const Accepted cases[] = {
        {"one line", line},
        {"one line, zeros, trailing newline", zeros + "\n"},
        {"every empty-field character", mixed},
        {"nine lines", rows(plain)},
        {"nine lines, CR LF", rows(plain, "\r\n")},
        {"bordered grid", grid},
        {"comments and blank lines", "# from a forum\n#A author\n\n" + rows(plain) + "\n  \n"},
        {"three-by-three blocks with dashed separators", ssForm()},
        {"blanks between cells", QString(line).split("").join(" ")},
        // As copied from forum posts, web pages and other programs.
        {"bands of dashes between bars", bandedForm("---|---|---", false)},
        {"bands of dashes between bars, outer bars", bandedForm("|---|---|---|", true)},
        {"a grid framed by stars", bandedForm("|---+---+---|", true, "*-----------*")},
        {"no-break spaces from a web page",
         rows(bordered).replace(u' ', QChar(0x00A0)).replace("|", " | ")},
    };
    for (const Accepted &c : cases) {
        SCOPED_TRACE(c.name);
        const auto digits = readPuzzleText(c.text);
        EXPECT_TRUE(digits.has_value());
        if (digits) {
            EXPECT_EQ(*digits, lineDigits());
        }
    }
}

TEST(PuzzleText, NineDashesAreARowOfEmptyFields)
{
    QString text = rows(plain);
    text.replace(0, 9, "---------");
    const auto digits = readPuzzleText(text);
    ASSERT_TRUE(digits.has_value());
    for (int i = 0; i < 9; ++i)
        EXPECT_EQ((*digits)[std::size_t(i)], 0);
    EXPECT_EQ((*digits)[9], lineDigits()[9]);
}

TEST(PuzzleText, RefusesTextsWithoutExactlyOnePuzzle)
{
    QString letters = line;
    letters[40] = u'a';
    QString huge = line + QString(maxPuzzleTextLength, u' ');
    const Accepted cases[] = {
        {"empty", ""},
        {"comments only", "# nothing\n# here"},
        {"80 cells", line.left(80)},
        {"82 cells", line + "1"},
        {"two puzzles", line + "\n" + line},
        {"a letter", letters},
        {"a comment after the cells", line + " # rated 3.4"},
        {"longer than the limit", huge},
    };
    for (const Accepted &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_FALSE(readPuzzleText(c.text).has_value());
    }
}

TEST(PuzzleText, RecordLoadsAsOriginalsAndLineReadsBack)
{
    clearBoard();
    unpackBoard(puzzleRecord(lineDigits()));
    EXPECT_EQ(fieldAt(1, 1).digit, 1);
    EXPECT_EQ(fieldAt(1, 1).origin, orOriginal);
    EXPECT_EQ(fieldAt(3, 1).digit, 3); // column 3, row 1: the third character
    EXPECT_EQ(fieldAt(1, 2).digit, 0); // column 1, row 2: the tenth
    EXPECT_EQ(fieldAt(1, 2).origin, orFree);
    EXPECT_EQ(boardLine(), line);

    fieldAt(2, 1) = {orUser, 4, 0};
    fieldAt(4, 1) = {orFree, 8, 0};
    QString withOthers = line;
    withOthers[1] = u'4';
    withOthers[3] = u'8';
    EXPECT_EQ(boardLine(), withOthers);
    EXPECT_EQ(boardLine(true), line);
    clearBoard();
}

} // namespace
