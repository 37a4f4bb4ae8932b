// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// Qt's own texts in the user's language: under a Russian locale a field's
// context menu is Russian, under others it stays as Qt ships it.  (The
// program's own texts never go through Qt's translation.)
#include "formtest.h"
#include "lekarium.h"
#include "ofp.h"

#include <QAction>
#include <QFile>
#include <QLibraryInfo>
#include <QMenu>
#include <QTranslator>
#include <memory>

using namespace formtest;

namespace {

bool hasQtTranslation(const QString& language)
{
    return QFile::exists(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_"
                         + language + ".qm");
}

// The entries of a field's context menu, without accelerators and shortcuts.
QStringList contextMenu(QLineEdit* field)
{
    std::unique_ptr<QMenu> menu(field->createStandardContextMenu());
    QStringList entries;
    for (QAction* a : menu->actions())
        if (!a->isSeparator())
            entries << a->text().section('\t', 0, 0).remove('&');
    return entries;
}

}  // namespace

class Translation : public QObject {
    Q_OBJECT
private slots:
    void cleanup();
    void fieldMenuInTheUsersLanguage_data();
    void fieldMenuInTheUsersLanguage();

private:
    QTranslator* installed = nullptr;
};

void Translation::cleanup()
{
    if (installed)
        QCoreApplication::removeTranslator(installed);
    delete installed;
    installed = nullptr;
    QLocale::setDefault(QLocale::c());
}

void Translation::fieldMenuInTheUsersLanguage_data()
{
    QTest::addColumn<QLocale>("locale");
    QTest::addColumn<QString>("language");   // of the .qm it needs; empty: none
    QTest::addColumn<QStringList>("menu");
    QTest::newRow("ru_RU -> Russian menu")
        << QLocale(QLocale::Russian, QLocale::Russia) << "ru"
        << QStringList{"Отменить действие", "Повторить действие", "Вырезать", "Копировать",
                       "Вставить", "Удалить", "Выделить всё"};
    QTest::newRow("C -> Qt's English")
        << QLocale::c() << ""
        << QStringList{"Undo", "Redo", "Cut", "Copy", "Paste", "Delete", "Select All"};
}

void Translation::fieldMenuInTheUsersLanguage()
{
    QFETCH(QLocale, locale);
    QFETCH(QString, language);
    QFETCH(QStringList, menu);
    if (!language.isEmpty() && !hasQtTranslation(language))
        QSKIP("Qt's translations are not installed (Debian: qt6-translations-l10n)");
    // As at start-up under LANG=ru_RU.UTF-8: the default locale is the user's.
    QLocale::setDefault(locale);
    installed = lekarium::loadQtTranslation();
    QCOMPARE(installed != nullptr, !language.isEmpty());
    TForm1 form1;
    TForm2 form2;
    QCOMPARE(contextMenu(find<QLineEdit>(&form1, "Edit1")), menu);
    QCOMPARE(contextMenu(find<QLineEdit>(&form2, "LabeledEdit1")), menu);
}

LEKARIUM_FORM_TEST_MAIN(Translation)
#include "tst_translation.moc"
