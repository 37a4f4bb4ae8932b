// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// lekarium-web-page: writes the web page's calculators from the table, as
// static HTML that shows itself before the WebAssembly core has loaded, and
// the table's worked examples as JSON for the page's browser tests.
//
//   lekarium-web-page OUT_DIR
//     OUT_DIR/calculators.html   the page's body: tabs, sheets, boxes, fields,
//                                choices, buttons, result labels, the About tab
//                                and the physiological-need window
//     OUT_DIR/examples.json      every calculator's fields, choices and examples
//
// The About tab's texts, the window's caption and the second window's button
// come from the table of the windows' own texts (catalog/windowtexts.h), as
// the window shows them.
#include "catalog.h"
#include "examples.h"
#include "windowtexts.h"

#include <fstream>
#include <iostream>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

using catalog::Calculator;

// Text between tags: '\r' breaks the line, as the window's labels show it.
std::string html(std::string_view s)
{
    // The quote is escaped too, which text between tags does not need, because attribute() builds
    // on this function and puts its result between double quotes.
    std::string out;
    for (const char c : s) {
        switch (c) {
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        case '"': out += "&quot;"; break;
        case '\r': out += '\n'; break;
        default: out += c;
        }
    }
    return out;
}

// An attribute's value: a '\r' stays one (the parser would turn a written one
// into a line feed).
std::string attribute(std::string_view s)
{
    // Works byte by byte so that '\r' can be caught before html() would make it '\n'. Splitting
    // UTF-8 characters this way does no harm, as html() changes ASCII bytes only and copies the
    // rest. The one-character view points at the loop variable and is used up within the call.
    std::string out;
    for (const char c : s)
        out += c == '\r' ? std::string("&#13;") : html(std::string_view(&c, 1));
    return out;
}

class Page {
public:
    explicit Page(const catalog::WindowTexts& texts) : texts_(texts) {}

    std::string write()
    {
        const auto& all = catalog::calculators();
        // The tabs of the main window, in order, then the second window.
        std::vector<std::string> tabs;
        for (const auto& c : all)
            if (c.place.box.empty() == false && (tabs.empty() || tabs.back() != c.place.tab))
                tabs.push_back(c.place.tab);

        out_ << "<header class=\"caption\"><img class=\"icon\" src=\"@ICON@\" alt=\"\" width=\"32\" height=\"32\">"
             << "<h1>" << html(texts_.caption) << "</h1></header>\n";
        out_ << "<main>\n<div class=\"tabs\" role=\"tablist\">";
        for (std::size_t t = 0; t <= tabs.size(); ++t) {
            const std::string title = t < tabs.size() ? tabs[t] : texts_.aboutTab;
            tab("tab", "page", std::to_string(t), title, t == 0);
        }
        out_ << "</div>\n";
        for (std::size_t t = 0; t < tabs.size(); ++t) {
            panel("page", std::to_string(t), t == 0);
            writeTab(tabs[t]);
            out_ << "</section>\n";
        }
        panel("page", std::to_string(tabs.size()), false);
        writeAbout();
        out_ << "</section>\n</main>\n";
        writeAnnouncer();
        for (const auto& c : all)
            if (c.place.box.empty())
                writeWindow(c);
        writeMessageBox();
        return out_.str();
    }

private:
    // Writes one tab button. `kind` and `panelKind` must be a pair that panel() knows, since it
    // writes the id that aria-controls names here. Just the selected tab gets tabindex 0, so the
    // Tab key reaches one button of the row and the others wait for the script to move the focus.
    void tab(const char* kind, const char* panelKind, const std::string& key, const std::string& title,
             bool selected)
    {
        out_ << "<button type=\"button\" role=\"tab\" id=\"" << kind << '-' << key << "\" aria-controls=\""
             << panelKind << '-' << key << "\" aria-selected=\"" << (selected ? "true" : "false")
             << "\" tabindex=\"" << (selected ? "0" : "-1") << "\">" << html(title) << "</button>";
    }
    void panel(const char* kind, const std::string& key, bool shown)
    {
        // The reverse of the pairing in tab(): "page" belongs to "tab", and anything else is taken
        // for a sheet. The conversion to std::string makes this compare the characters; two plain
        // char pointers would be compared by address.
        const std::string tabKind = std::string(kind) == "page" ? "tab" : "sheet-tab";
        out_ << "<section class=\"" << kind << "\" role=\"tabpanel\" id=\"" << kind << '-' << key
             << "\" aria-labelledby=\"" << tabKind << '-' << key << "\"" << (shown ? "" : " hidden") << ">\n";
    }

    // Writes a tab's content, with a second row of tabs if its calculators name sheets. As with
    // tabs, the calculators of a sheet must be neighbours in the table. Once one calculator of a
    // tab names a sheet, the others there need one too, because writeBoxes is then called with the
    // sheets' names only.
    void writeTab(const std::string& title)
    {
        std::vector<std::string> sheets;
        for (const auto& c : catalog::calculators())
            if (c.place.tab == title && !c.place.sheet.empty()
                && (sheets.empty() || sheets.back() != c.place.sheet))
                sheets.push_back(c.place.sheet);
        if (sheets.empty()) {
            // The empty sheet name selects exactly the calculators that have no sheet.
            writeBoxes(title, {});
            return;
        }
        out_ << "<div class=\"tabs sheets\" role=\"tablist\">";
        for (std::size_t s = 0; s < sheets.size(); ++s)
            tab("sheet-tab", "sheet", std::to_string(sheets_ + s), sheets[s], s == 0);
        out_ << "</div>\n";
        for (std::size_t s = 0; s < sheets.size(); ++s) {
            panel("sheet", std::to_string(sheets_ + s), s == 0);
            writeBoxes(title, sheets[s]);
            out_ << "</section>\n";
        }
        // Sheet ids have to be unique in the whole page, so numbering goes on across tabs: if the
        // first tab with sheets has 3, they are 0 to 2, and the next such tab starts at 3. The
        // counter moves only here, after both loops have used the same base.
        sheets_ += sheets.size();
    }

    // The calculators of one tab or sheet in window order: an outer box opens
    // where its first calculator comes, a box shared by neighbours once.
    void writeBoxes(const std::string& tab, const std::string& sheet)
    {
        out_ << "<div class=\"boxes\">\n";
        std::string group, box;
        bool boxOpen = false, groupOpen = false;
        for (const auto& c : catalog::calculators()) {
            if (c.place.tab != tab || c.place.sheet != sheet || c.place.box.empty())
                continue;
            // A change of group closes the box as well, even if the next box has the same caption,
            // because the box lies inside the group. For the same reason the box's end tag must
            // come before the group's. Example, as group/box: G/A, G/A, G/B, none/B opens G and A,
            // adds the second calculator to A, swaps A for B inside G, then closes B and G and
            // opens a new B.
            if (boxOpen && (c.place.box != box || c.place.group != group)) {
                out_ << "</fieldset>\n";
                boxOpen = false;
            }
            if (groupOpen && c.place.group != group) {
                out_ << "</fieldset>\n";
                groupOpen = false;
            }
            // An empty group name opens no outer box, so the inner one stands directly in the tab
            // or sheet.
            if (!c.place.group.empty() && !groupOpen) {
                out_ << "<fieldset class=\"group\"><legend>" << html(c.place.group) << "</legend>\n";
                groupOpen = true;
            }
            if (!boxOpen) {
                out_ << "<fieldset class=\"box\"><legend>" << html(c.place.box) << "</legend>\n";
                boxOpen = true;
            }
            // Remembered only after the comparisons above, which need the previous calculator's
            // values. On the first pass both are still empty, but the two flags keep them from
            // being used.
            group = c.place.group;
            box = c.place.box;
            writeCalculator(c);
        }
        // The last box and group have no successor to close them, so it is done here, the inner
        // one first again.
        if (boxOpen)
            out_ << "</fieldset>\n";
        if (groupOpen)
            out_ << "</fieldset>\n";
        out_ << "</div>\n";
    }

    void writeCalculator(const Calculator& c)
    {
        const int n = static_cast<int>(c.id);
        const std::string id = "c" + std::to_string(n);
        const bool lookUp = c.fields.empty();
        out_ << "<div class=\"calc" << (lookUp ? " lookup" : "") << "\" id=\"" << id << "\" data-id=\"" << n
             << "\" data-start=\"" << attribute(c.startText) << "\" data-after-clear=\""
             << attribute(c.afterClear()) << "\"" << (c.defaultDisplay() && !lookUp ? " data-default-display" : "")
             << (c.focusAfterClear ? " data-focus-after-clear" : "") << ">\n<div class=\"inputs\">\n";
        for (std::size_t k = 0; k < c.fields.size(); ++k) {
            const auto& f = c.fields[k];
            const std::string fid = id + "f" + std::to_string(k);
            // The unit beside the field, where its caption does not name it; a
            // screen reader hears it as the field's description.
            const bool unit = !f.unit.empty() && f.caption.find(f.unit) == std::string::npos;
            out_ << "<div class=\"field\"><label for=\"" << fid << "\">" << html(f.caption)
                 << "</label><span class=\"entry\"><input id=\"" << fid << "\" class=\"number\" type=\"text\" inputmode=\"decimal\" "
                 << "autocomplete=\"off\" spellcheck=\"false\" readonly data-field=\"" << k << "\" name=\""
                 << attribute(f.name) << "\"" << (f.anyCharacter ? " data-any-character" : "")
                 << (unit ? " aria-describedby=\"" + fid + "u\"" : "") << ">";
            if (unit)
                out_ << "<span class=\"unit\" id=\"" << fid << "u\">" << html(f.unit) << "</span>";
            out_ << "</span></div>\n";
        }
        for (std::size_t k = 0; k < c.choices.size(); ++k)
            writeChoice(c, id, k);
        if (c.opensWindow)
            out_ << "<button type=\"button\" class=\"show-window\" aria-controls=\"window-"
                 << static_cast<int>(*c.opensWindow) << "\" title=\"" << attribute(texts_.secondWindowHint)
                 << "\">" << html(texts_.secondWindowButton) << "</button>\n";
        out_ << "</div>\n";
        writeButtons(c);
        writeResult(c, id);
        out_ << "</div>\n";
    }

    void writeChoice(const Calculator& c, const std::string& id, std::size_t k)
    {
        const auto& choice = c.choices[k];
        const std::string cid = id + "c" + std::to_string(k);
        // Two items are radio buttons, as the window has them; a longer list drops down.
        if (choice.items.size() <= 2) {
            // A named radio group: the arrow keys choose within it.
            out_ << "<fieldset class=\"radio\" role=\"radiogroup\" aria-labelledby=\"" << cid << "n\" data-choice=\""
                 << k << "\"><legend class=\"hidden-caption\" id=\"" << cid << "n\">"
                 << html(choice.caption.empty() ? c.place.box : choice.caption) << "</legend>";
            for (std::size_t i = 0; i < choice.items.size(); ++i)
                out_ << "<label><input type=\"radio\" name=\"" << cid << "\" value=\"" << i << "\""
                     << (static_cast<int>(i) == choice.start ? " checked" : "") << "> "
                     << html(choice.items[i].caption) << "</label>";
            out_ << "</fieldset>\n";
            return;
        }
        out_ << "<div class=\"field choice\">";
        if (!choice.caption.empty())
            out_ << "<label for=\"" << cid << "\">" << html(choice.caption) << "</label>";
        out_ << "<select id=\"" << cid << "\" data-choice=\"" << k << "\""
             << (choice.caption.empty() ? " aria-label=\"" + attribute(c.place.box) + "\"" : "") << ">";
        if (choice.start < 0)
            out_ << "<option value=\"-1\" selected></option>";
        for (std::size_t i = 0; i < choice.items.size(); ++i)
            out_ << "<option value=\"" << i << "\"" << (static_cast<int>(i) == choice.start ? " selected" : "")
                 << ">" << html(choice.items[i].caption) << "</option>";
        out_ << "</select></div>\n";
    }

    void writeButtons(const Calculator& c)
    {
        // A look-up has nothing to type, so it has neither a compute nor a clear button.
        if (c.fields.empty())
            return;
        out_ << "<div class=\"buttons\">";
        // Items of a choice may bring their own compute button. All of them are written, and only
        // the start item's is visible: with start 0 and two such items, the second begins hidden;
        // with start -1 both do. One item with its own button is enough to leave out the
        // calculator's general one.
        bool perItem = false;
        for (const auto& choice : c.choices)
            for (std::size_t i = 0; i < choice.items.size(); ++i)
                if (!choice.items[i].button.empty()) {
                    perItem = true;
                    out_ << "<button type=\"button\" class=\"compute\" data-item=\"" << i << "\" data-field-caption=\""
                         << attribute(choice.items[i].fieldCaption) << "\""
                         << (static_cast<int>(i) == choice.start ? "" : " hidden") << ">"
                         << html(choice.items[i].button) << "</button>";
                }
        if (!perItem)
            out_ << "<button type=\"button\" class=\"compute\">" << html(c.buttons.compute) << "</button>";
        if (!c.buttons.clear.empty())
            out_ << "<button type=\"button\" class=\"clear\" hidden>" << html(c.buttons.clear) << "</button>";
        out_ << "</div>\n";
    }

    void writeResult(const Calculator& c, const std::string& id)
    {
        const std::size_t labels = std::max<std::size_t>(1, c.resultCaptions.size());
        out_ << "<div class=\"result\">";
        for (std::size_t k = 0; k < labels; ++k) {
            out_ << "<div class=\"panel\">";
            if (k < c.resultCaptions.size())
                out_ << "<span class=\"result-caption\" id=\"" << id << "r" << k << "c\">"
                     << html(c.resultCaptions[k]) << "</span>";
            // Read where it stands, after its caption, as plain text (not a
            // status, which would be a live region of its own): what a compute
            // writes is announced by the page's announcer.
            out_ << "<output class=\"label\" id=\"" << id << "r" << k << "\" role=\"none\">" << (k == 0 ? html(c.startText) : "")
                 << "</output></div>";
        }
        out_ << "</div>\n";
    }

    void writeAbout()
    {
        const std::string address = LEKARIUM_WEB_ADDRESS;
        out_ << "<div class=\"about\"><p class=\"memo\" tabindex=\"0\">" << html(texts_.aboutText) << "</p>\n"
             << "<p class=\"invitation\" tabindex=\"0\">" << html(texts_.siteInvitation) << "</p>\n<p class=\"site\"><a href=\"" << attribute(address)
             << "\" target=\"_blank\" rel=\"noopener noreferrer\">" << html(address) << "</a></p></div>\n";
    }

    // The second window: a dialog, closed until its button opens it; closing
    // only hides it.  It announces its own results (over a narrow screen it
    // is modal, and the rest of the page is out of a screen reader's reach).
    void writeWindow(const Calculator& c)
    {
        const int n = static_cast<int>(c.id);
        out_ << "<dialog class=\"window\" id=\"window-" << n << "\" aria-labelledby=\"window-" << n
             << "-title\">\n<div class=\"window-caption\"><h2 id=\"window-" << n << "-title\">" << html(c.place.tab)
             << "</h2><button type=\"button\" class=\"close\" aria-label=\"закрыть\">×</button></div>\n";
        writeCalculator(c);
        writeAnnouncer();
        out_ << "</dialog>\n";
    }

    // Where a compute's result is announced, never shown: two live regions
    // taken in turn, so that the same text twice is announced twice.  Empty
    // until a compute, so that nothing is said on load or on a tab's change.
    void writeAnnouncer()
    {
        out_ << "<div class=\"announcer hidden-caption\"><p role=\"status\"></p><p role=\"status\"></p></div>\n";
    }

    // The message box: the calculator's own message, or the default failure
    // display with the stop sign, its English text and under it what the
    // text means in Russian.  Its OK button has the focus, and a screen
    // reader says the text with it, as its description.
    void writeMessageBox()
    {
        out_ << "<dialog id=\"message\" aria-labelledby=\"message-title\">"
             << "<div class=\"window-caption\"><h2 id=\"message-title\">"
             << html(catalog::applicationTitle("lekarium")) << "</h2></div>"
             << "<div class=\"message-body\"><svg class=\"stop\" viewBox=\"0 0 32 32\" width=\"32\" height=\"32\" "
             << "role=\"img\" aria-label=\"ошибка\" hidden><circle cx=\"16\" cy=\"16\" r=\"15\" fill=\"#e00000\" "
             << "stroke=\"#800000\"/><path d=\"M10 10l12 12M22 10l-12 12\" stroke=\"#fff\" stroke-width=\"3.5\"/>"
             << "</svg><div class=\"message-texts\"><p id=\"message-text\"></p>"
             << "<p id=\"message-meaning\" hidden></p></div></div>"
             << "<div class=\"dialog-buttons\"><button type=\"button\" class=\"ok\" "
             << "aria-describedby=\"message-text message-meaning\">OK</button></div></dialog>\n";
    }

    const catalog::WindowTexts& texts_;
    std::ostringstream out_;
    // Sheets written so far over all tabs; the base for the next tab's sheet ids.
    std::size_t sheets_ = 0;
};

// Replaces an existing file; the directory must already exist, as it is not created here.
void writeFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary);
    out << text;
    // Closing before the test flushes the buffer, so a full disk shows up as a failed stream. Left
    // to the destructor, that error would be lost. A file that could not be opened is caught by
    // the same test.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::cerr << "usage: lekarium-web-page OUT_DIR\n";
        return 2;
    }
    try {
        const std::string out = argv[1];
        writeFile(out + "/calculators.html", Page(catalog::windowTexts()).write());
        writeFile(out + "/examples.json", web::examples());
    } catch (const std::exception& e) {
        std::cerr << "lekarium-web-page: " << e.what() << '\n';
        return 1;
    }
    return 0;
}
