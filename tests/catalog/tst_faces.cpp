// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The faces over the table (the windows, the command line, the web page, the
// screenshot renderer) keep no knowledge of a calculator of their own: none
// of their sources branches on a calculator's Id, and none writes out a text
// of the table (a caption, an item, a start text, a message, a button, a
// command-line name, a window text) as a literal of its own, nor cuts a
// label's text into its labels.  A binding row that names the entry it binds
// (`.calculator = Id::Burn`) is no branch.
#include "catalog.h"
#include "windowtexts.h"

#include <QDirIterator>
#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QTest>

namespace {

QString q(const std::string& text) { return QString::fromStdString(text); }

struct Source {
    QString path;   // from the source tree's root
    QString text;
};

// The text without its comments (what follows "//" on a line, and "/* */"
// and "<!-- -->" blocks): a comment may quote the table, as documentation.
QString withoutComments(QString text)
{
    static const QRegularExpression blocks(R"(/\*.*?\*/|<!--.*?-->)",
                                           QRegularExpression::DotMatchesEverythingOption);
    static const QRegularExpression line(R"((^|[^:])//[^\n]*)", QRegularExpression::MultilineOption);
    text.remove(blocks);
    return text.replace(line, "\\1");
}

// The sources of the faces; their tests stand elsewhere, or in web/test/.
QList<Source> faces()
{
    QList<Source> all;
    const QString root = QStringLiteral(LEKARIUM_SOURCE_DIR);
    for (const char* dir : {"forms", "tools", "app", "web"}) {
        QDirIterator it(root + '/' + dir, {"*.cpp", "*.h", "*.ui", "*.js", "*.mjs", "*.html"}, QDir::Files,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            if (path.contains("/web/test/"))
                continue;
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly))
                qFatal("cannot read %s", qPrintable(path));
            all.append({path.mid(root.size() + 1), withoutComments(QString::fromUtf8(file.readAll()))});
        }
    }
    return all;
}

// Every text of the table that a user sees, and every command-line name.
QSet<QString> tableTexts()
{
    QSet<QString> texts;
    const auto add = [&](const std::string& t) {
        if (!t.empty() && t.find('\r') == std::string::npos)
            texts << q(t);
    };
    for (const auto& c : catalog::calculators()) {
        for (const auto& t : {c.name, c.place.tab, c.place.sheet, c.place.group, c.place.box, c.startText,
                              c.afterClear(), c.failureMessage, c.buttons.compute, c.buttons.clear})
            add(t);
        for (const auto& f : c.fields)
            add(f.caption);
        for (const auto& choice : c.choices) {
            add(choice.caption);
            for (const auto& item : choice.items)
                for (const auto& t : {item.caption, item.button, item.fieldCaption})
                    add(t);
        }
        for (const auto& t : c.resultCaptions)
            add(t);
        for (const auto& t : c.verdicts)
            add(t);
    }
    const catalog::WindowTexts& w = catalog::windowTexts();
    for (const auto& t : {w.caption, w.aboutTab, w.siteInvitation, w.secondWindowButton, w.secondWindowHint})
        add(t);
    // The About text, line by line (a layout would hold it whole).
    for (const QString& line : q(w.aboutText).split('\n'))
        if (line.size() > 20)
            texts << line;
    return texts;
}

}  // namespace

class Faces : public QObject {
    Q_OBJECT
private slots:
    void noBranchOnACalculator();
    void noTextOfTheTable();
    void noFaceSplitsTheLabel();
};

// Every line of a face that `pattern` matches, as "path:line: text".
static QStringList linesMatching(const QRegularExpression& pattern)
{
    QStringList found;
    for (const Source& s : faces()) {
        const QStringList lines = s.text.split('\n');
        for (int k = 0; k < lines.size(); ++k)
            if (pattern.match(lines[k]).hasMatch())
                found << QString("%1:%2: %3").arg(s.path).arg(k + 1).arg(lines[k].trimmed());
    }
    return found;
}

void Faces::noBranchOnACalculator()
{
    static const QRegularExpression branch(
        R"([=!]=\s*(catalog::)?Id::|(catalog::)?Id::\w+\s*[=!]=|case\s+(catalog::)?Id::|)"
        // An id (a binding row's `calculator`) compared, also through a
        // conversion (`Number(c.dataset.id) === 15`), or switched on.
        R"(\.(id|calculator)\b\)*\s*[=!<>]=|[=!<>]=+\s*[\w.:<>]*\(*\s*[\w.]+\.(id|calculator)\b(?!\s*(->|\.))|)"
        R"(switch\s*\(.*\.(id|calculator)\b(?!\s*(->|\.)))");
    const QStringList found = linesMatching(branch);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

void Faces::noTextOfTheTable()
{
    const QSet<QString> texts = tableTexts();
    QVERIFY(texts.contains("вычисление ОФП"));
    QVERIFY(texts.contains("child-mass-8-13"));
    QStringList found;
    for (const Source& s : faces())
        for (const QString& t : texts)
            for (const QString& literal : {'"' + t + '"', '\'' + t + '\'', '`' + t + '`', "<string>" + t + "</string>",
                                           '>' + t + '<', '\n' + t + '\n'})
                if (s.text.contains(literal))
                    found << QString("%1: %2").arg(s.path, literal.trimmed());
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

// The texts of a calculator's several result labels are the entry's
// (`Calculator::labelTexts`): no face cuts the label's text at its line breaks.
void Faces::noFaceSplitsTheLabel()
{
    static const QRegularExpression cut(
        R"((split|indexOf|find|section)\(\s*(/\\r/|'\\r'|"\\r"|QChar\('\\r'\)|QLatin1Char\('\\r'\)))");
    const QStringList found = linesMatching(cut);
    QVERIFY2(found.isEmpty(), qPrintable(found.join('\n')));
}

QTEST_APPLESS_MAIN(Faces)
#include "tst_faces.moc"
