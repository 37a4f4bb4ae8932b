// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "windowtexts.h"

namespace catalog {

// Holds the window's fixed wording and derives a title from the program's path; the two functions
// share no state and can be called in any order.
const WindowTexts& windowTexts()
{
    // Built once, on the first call, and kept until the program ends, so the returned reference
    // stays valid. Neighbouring literals join into one string, so a line of the text ends only
    // where \n is written.
    static const WindowTexts texts{
        .caption = "ЛЕКАРИУМ 1.2",
        .aboutTab = "About",
        .aboutText =
            "Здравствуйте, уважаемые коллеги! Перед вами новая версия программы «ЛЕКАРИУМ 1.2».\n"
            "В ней появились новые полезные расчёты, а замеченные в прежней версии ошибки исправлены.\n"
            "\n"
            "Немного истории.\n"
            "Однажды, странствуя по просторам сети, автор забрёл на один сайт,\n"
            "где за вполне настоящие деньги предлагали купить программу,\n"
            "которая умеет переводить миллиграммы в проценты и обратно.\n"
            "Автор долго смотрел на эту программу, потом на свой калькулятор,\n"
            "потом снова на программу и понял, что платить за умножение на десять\n"
            "ему не позволяет врачебная совесть (да и зарплата тоже).\n"
            "Так вместо покупки появилась своя программа, бесплатная,\n"
            "а заодно в неё перебрались и другие расчёты, нужные у постели больного.\n"
            "Пользуйтесь на здоровье и совершенно бесплатно! За ваших пациентов и спокойные дежурства!\n"
            "\n"
            "Расчёт допамина на вкладке «инфузии, Допамин и детская дозировка» выполнен\n"
            "по руководству по дозированию одного из производителей препарата.\n"
            "Небольшие расхождения с другими руководствами не должны смущать; при сомнении сверяйтесь с инструкцией к препарату.\n"
            "Конструктивная критика и пожелания всегда приветствуются:\n"
            "благодаря им следующий выпуск программы станет лучше.\n"
            "\n"
            "Команда проекта Zelmora, lekarium@zelmora.example.org",
        .siteInvitation = "Если возник интерес к подобным программулинам, добро пожаловать на сайт проекта Zelmora",
        .secondWindowButton = "вычисление ОФП",
        .secondWindowHint = "определить объем физиологической потребности",
    };
    return texts;
}

// Drops the folders and the extension and lowers the letters after the first:
// "C:\apps\LEKARIUM.EXE" gives "Lekarium". A path that is empty or ends in a slash gives an empty
// title.
std::string applicationTitle(std::string_view programPath)
{
    const std::size_t slash = programPath.find_last_of("\\/");
    std::string_view name = slash == std::string_view::npos ? programPath : programPath.substr(slash + 1);
    // The cut is at the first dot, so "calc.v2.exe" gives "calc"; without a dot the whole name
    // stays. The folders must be gone by now, or a dot in a folder's name would end the title
    // there.
    name = name.substr(0, name.find('.'));
    std::string title(name);
    // Only A–Z change, so the bytes of a Cyrillic name in UTF-8 pass through as they are.
    for (std::size_t k = 1; k < title.size(); ++k)
        if (title[k] >= 'A' && title[k] <= 'Z')
            title[k] = static_cast<char>(title[k] - 'A' + 'a');
    return title;
}

}  // namespace catalog
