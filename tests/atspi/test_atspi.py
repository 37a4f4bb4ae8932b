#!/usr/bin/python3
# SPDX-FileCopyrightText: 2026 Zelmora project team
#
# SPDX-License-Identifier: GPL-3.0-or-later

"""The program as a screen reader meets it on the accessibility bus.

    dbus-run-session -- tests/atspi/test_atspi.py build/app/lekarium

Starts its own X server (Xvfb) with a window manager (openbox), switches accessibility on through the bus as
a desktop does when a screen reader starts, then starts the program under
LANG=ru_RU.UTF-8 and checks, filling fields and pressing buttons through
the bus as a reader's user does:

- every box is named by its own title, nested boxes included, and no
  layered pane (the stack of a tab control's pages) is said before them;
- a compute in each window sends the result as a notification that shows
  (what Orca speaks: "object:state-changed:showing" of the role
  "notification"), named by the calculator's box (the need window: its
  title) and the result, and gives the focus to the clear button in the
  compute button's place; the clear is announced and gives it back;
- a value outside its field's plausible range: the hint follows the result in
  that notification, and describes the field;
- while the general page is on show, nothing of another page or sheet says
  it shows (what a reader's flat review reads), a sheet met before included;
- a look-up list takes the focus from the bus, has its chosen item as its
  text ("не выбрано" at start), announces the item with the results, and
  Delete sets it back to nothing chosen;
- the need window is a window of its own whose panels are not frames, and
  Escape closes it;
- Qt's own texts are in Russian: the input field's context menu;
- scripts/orca-check reads what Orca spoke from its log whole, quotes in the
  text included (the platform's failure box quotes the field).

Exit status 0 when all hold; the failures are listed otherwise.
"""

import os
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []
shown = []   # the names of the notifications that showed
menus = []   # the menus that showed


def check(condition, what):
    print(("ok   " if condition else "FAIL ") + what)
    if not condition:
        failures.append(what)


def pump(seconds):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.pending():
            context.iteration(False)
        time.sleep(0.02)


def wait_for(predicate, seconds=5.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump(0.1)
        value = predicate()
        if value:
            return value
    return predicate()


def on_showing(event):
    try:
        role = event.source.getRole()
        if event.detail1 and role == pyatspi.ROLE_NOTIFICATION:
            shown.append(event.source.name)
        elif event.detail1 and role in (pyatspi.ROLE_POPUP_MENU, pyatspi.ROLE_MENU):
            menus.append(event.source)
    except Exception:   # a source gone meanwhile
        pass


def descendants(node):
    for child in node:
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(root, role, name=None):
    for node in descendants(root):
        if node.getRole() == role and (name is None or node.name == name):
            return node
    return None


def keys(*names):
    for name in names:
        subprocess.run(["xdotool", "key", "--clearmodifiers", name], check=True)
        pump(0.15)


def type_into(field, text):
    """Puts `text` into `field`, as a reader's user may through the bus (keys
    typed into a starved X server can come doubled or lost)."""
    field.queryComponent().grabFocus()
    wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 2)
    field.queryEditableText().setTextContents(text)
    wait_for(lambda: field.queryText().getText(0, -1) == text, 2)


def activate(window):
    """Makes `window` the active one, that the keys go to."""
    if not window.getState().contains(pyatspi.STATE_ACTIVE):
        subprocess.run(["xdotool", "search", "--name", "^%s$" % window.name, "windowactivate", "--sync"],
                       stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, timeout=10)
        wait_for(lambda: window.getState().contains(pyatspi.STATE_ACTIVE), 3)


def give_focus(window, node, tries=6):
    """Gives `node` the focus as a reader does, its window made active first:
    on a starved machine the window manager may take a while to activate the
    window, and a focus asked for before then does not show on the bus."""
    for _ in range(tries):
        activate(window)
        node.queryComponent().grabFocus()
        if wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 3):
            return True
    return False


def press(button):
    """Presses `button` as a reader's user does (its "Press" action)."""
    button.queryComponent().grabFocus()
    wait_for(lambda: button.getState().contains(pyatspi.STATE_FOCUSED), 5)
    action = button.queryAction()
    names = [action.getName(i) for i in range(action.nActions)]
    action.doAction(names.index("Press") if "Press" in names else 0)
    pump(0.3)


def free_display():
    for n in range(140, 200):
        if not os.path.exists("/tmp/.X11-unix/X%d" % n) and not os.path.exists("/tmp/.X%d-lock" % n):
            return ":%d" % n
    sys.exit("no free X display number")


def enable_accessibility():
    """What a desktop does when a screen reader starts."""
    subprocess.run(["dbus-send", "--session", "--print-reply", "--dest=org.a11y.Bus", "/org/a11y/bus",
                    "org.freedesktop.DBus.Properties.Set", "string:org.a11y.Status",
                    "string:IsEnabled", "variant:boolean:true"], check=True, stdout=subprocess.DEVNULL)


def find_app():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name.lower() == "lekarium":
                return app
        pump(0.1)
    return None


def open_tabs(window, *tabs):
    for tab in tabs:
        find(window, pyatspi.ROLE_PAGE_TAB, tab).queryAction().doAction(0)
        pump(0.3)


def box(window, title):
    """The box of that title: a panel holding controls (its result panel holds none)."""
    for node in descendants(window):
        if node.getRole() == pyatspi.ROLE_PANEL and node.name == title \
                and find(node, pyatspi.ROLE_PUSH_BUTTON) is not None:
            return node
    return None


def results(box):
    return [n.name for n in descendants(box) if n.getRole() == pyatspi.ROLE_LABEL
            and n.parent.getRole() == pyatspi.ROLE_PANEL and n.parent.name == ""]


# The boxes of the general page, the page on show at start.
GENERAL_BOXES = {"перевод температурных шкал", "количество мг в растворе", "определение % -ой концентрации раствора",
                 "определение количества газа в баллоне", "Кислород", "Закись азота"}


def says_shown(node):
    state = node.getState()
    return state.contains(pyatspi.STATE_SHOWING) or state.contains(pyatspi.STATE_VISIBLE)


def shown_in_hiding(window):
    """The nodes that say they show or are visible below a node that is not
    on show (a hidden page's or sheet's boxes, fields, lists)."""
    found = []

    def walk(node, hidden):
        for child in node:
            if child is None:
                continue
            if hidden and says_shown(child):
                found.append("%s %r" % (child.getRoleName(), child.name))
            walk(child, hidden or not child.getState().contains(pyatspi.STATE_SHOWING))

    walk(window, False)
    return found


def boxes_on_show(window):
    return {n.name for n in descendants(window)
            if n.getRole() == pyatspi.ROLE_PANEL and n.name and says_shown(n)}


def announced(text):
    return wait_for(lambda: text in shown, 10)


def focused(node):
    return wait_for(lambda: node.getState().contains(pyatspi.STATE_FOCUSED), 10)


def text_of(node):
    try:
        return node.queryText().getText(0, -1)
    except NotImplementedError:
        return None


def key_until(window, target, name, done, tries=5):
    """Presses key `name` on `target` until `done()` holds: a key may reach no
    window while the machine is starved, or come before the focus has."""
    for _ in range(tries):
        activate(window)
        target.queryComponent().grabFocus()
        focused(target)
        keys(name)
        if wait_for(done, 5):
            return True
    return False


def check_log_reader():
    """scripts/orca-check's reader of Orca's log, over lines in its forms."""
    from importlib.machinery import SourceFileLoader
    script = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "scripts", "orca-check")
    reader = SourceFileLoader("orca_check", script).load_module()
    log = ("22:38:13.616693 - SPEECH OUTPUT: 'Screen reader on.'{'established': False}\n"
           "22:38:24.371598 - SPEECH OUTPUT: '1 ' {'established': False}\n"
           "22:40:01.500000 - SPEECH OUTPUT: 'lekarium dialog OK push button. '12a' is not a valid floating point "
           "value. Ошибка: в поле не число.'{'established': False}\n"
           "22:40:02.250000 - SPEECH OUTPUT: 'slower'\n"
           "22:40:03.000000 - SPEECH OUTPUT: 'two\nlines'[ACSS]\n"
           "22:40:04.000000 - INFO: SPEECH OUTPUT: 'not a speech line'\n")
    heard = reader.spoken_in(log)
    check(heard == [(81493.616693, "Screen reader on."), (81504.371598, "1 "),
                    (81601.5, "lekarium dialog OK push button. '12a' is not a valid floating point value. "
                              "Ошибка: в поле не число."),
                    (81602.25, "slower"), (81603.0, "two\nlines")],
          "scripts/orca-check reads Orca's words whole, quotes in them too (%r)" % heard)


def main(app_path):
    display = free_display()
    # No key repeat: a starved machine would otherwise repeat typed digits.
    xvfb = subprocess.Popen(["Xvfb", display, "-screen", "0", "1280x1024x24", "-nolisten", "tcp",
                             "-ardelay", "60000"],
                            stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    os.environ["DISPLAY"] = display
    for name in ("QT_QPA_PLATFORM", "QT_ACCESSIBILITY", "QT_LINUX_ACCESSIBILITY_ALWAYS_ON"):
        os.environ.pop(name, None)
    program = wm = None
    try:
        time.sleep(1)
        wm = subprocess.Popen(["openbox"], stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        enable_accessibility()
        pyatspi.Registry.registerEventListener(on_showing, "object:state-changed:showing")
        program = subprocess.Popen([app_path], env=dict(os.environ, LANG="ru_RU.UTF-8", LC_ALL=""),
                                   stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        app = find_app()
        check(app is not None, "the program is on the accessibility bus")
        if app is None:
            return
        form1 = wait_for(lambda: next((w for w in app if w.name == "ЛЕКАРИУМ 1.2"), None))
        check(form1 is not None, "the main window is there")
        pump(1)

        names = {n.name for n in descendants(form1) if n.getRole() == pyatspi.ROLE_PANEL}
        for title in ("Кислород", "Закись азота", "по массе", "по возрасту",
                      "определение количества газа в баллоне", "площадь тела у детей"):
            check(title in names, "a box is named %r" % title)

        # The general page on show, at start and after the children's sheet:
        # nothing of a hidden page says it shows.
        for moment in ("at start", "after the children's sheet"):
            if moment != "at start":
                open_tabs(form1, "антропометрия+интубация", "дети")
                pump(0.5)
                open_tabs(form1, "общие")
                pump(0.5)
            check(boxes_on_show(form1) == GENERAL_BOXES,
                  "%s, the boxes on show are the general page's (%r)" % (moment, boxes_on_show(form1)))
            leaks = shown_in_hiding(form1)
            check(not leaks, "%s, nothing of a hidden page or sheet says it shows (%r)" % (moment, leaks[:8]))
        # On show, a list has its items again.
        open_tabs(form1, "антропометрия+интубация", "дети")
        mask_items = [n for n in descendants(find(form1, pyatspi.ROLE_PANEL, "размеры ларингеальных масок"))
                      if n.getRole() == pyatspi.ROLE_LIST_ITEM]
        check(len(mask_items) == 5, "the mask list on show has its 5 items (%d)" % len(mask_items))
        open_tabs(form1, "общие")

        oxygen = box(form1, "Кислород")
        type_into(find(oxygen, pyatspi.ROLE_TEXT, "давление на манометре"), "150")
        type_into(find(oxygen, pyatspi.ROLE_TEXT, "емкость пустого баллона (л)"), "40")
        typed = [find(oxygen, pyatspi.ROLE_TEXT, n).queryText().getText(0, -1)
                 for n in ("давление на манометре", "емкость пустого баллона (л)")]
        # The window active and the focus on the button, that the focus
        # after the press shows on the bus.
        compute = find(oxygen, pyatspi.ROLE_PUSH_BUTTON, "расчет")
        give_focus(form1, compute)
        press(compute)
        check(announced("Кислород: V кислорода = 6000,00"),
              "the oxygen result is announced with its box (typed %r, shown %r, heard %r)"
              % (typed, results(oxygen), shown))
        clear = find(oxygen, pyatspi.ROLE_PUSH_BUTTON, "очистка")
        check(focused(clear), "the focus went on to the clear button in the compute button's place (on %r)"
              % [n.name for n in descendants(form1) if n.getState().contains(pyatspi.STATE_FOCUSED)])
        shown.clear()
        press(clear)
        check(announced("Кислород: очищено"), "the clear is announced (heard %r)" % shown)
        check(focused(find(oxygen, pyatspi.ROLE_PUSH_BUTTON, "расчет")),
              "the focus went back to the compute button")
        layered = [n for n in descendants(form1) if n.getRole() == pyatspi.ROLE_LAYERED_PANE]
        check(not layered, "no layered pane is said before a box (%d found)" % len(layered))

        field = find(oxygen, pyatspi.ROLE_TEXT, "давление на манометре")
        # The field's menu, opened by the menu key.  A popup menu is no child
        # of the program: it is met by its event, and its items may come a
        # moment after it shows.
        def menu_items():
            if not menus:
                return []
            try:
                return [n.name.split("\t")[0] for n in descendants(menus[-1])]
            except Exception:   # the menu gone meanwhile
                return []

        items = []
        for _ in range(5):   # a key may reach no window while the machine is starved
            menus.clear()
            activate(form1)
            field.queryComponent().grabFocus()
            wait_for(lambda: field.getState().contains(pyatspi.STATE_FOCUSED), 2)
            keys("Menu")
            items = wait_for(lambda: [i for i in menu_items() if i], 5)
            if items:
                break
            keys("Escape")
        check("Копировать" in items and "Вставить" in items,
              "the field's menu is in Russian (%r)" % items)
        keys("Escape")

        # A value no cylinder shows: the hint is said after the result, and
        # the field is described by it (the calculator was cleared above).
        activate(form1)
        shown.clear()
        type_into(find(oxygen, pyatspi.ROLE_TEXT, "давление на манометре"), "2200")
        type_into(find(oxygen, pyatspi.ROLE_TEXT, "емкость пустого баллона (л)"), "40")
        press(find(oxygen, pyatspi.ROLE_PUSH_BUTTON, "расчет"))
        hint = "давление 2200 атм — возможно, в psi? Здесь давление в атмосферах"
        check(announced("Кислород: V кислорода = 88000,00, подсказка: " + hint),
              "the hint is said after the result (heard %r)" % shown)
        check(field.description == hint, "the field is described by its hint (%r)" % field.description)

        open_tabs(form1, "антропометрия+интубация", "дети")
        masks = next(n for n in descendants(form1) if n.getRole() == pyatspi.ROLE_PANEL
                     and n.name == "размеры ларингеальных масок")
        mask_list = find(masks, pyatspi.ROLE_COMBO_BOX)
        check(text_of(mask_list) == "не выбрано",
              "the mask list's value at start is \"не выбрано\" (%r)" % text_of(mask_list))
        check(give_focus(form1, mask_list), "the mask list takes the focus from the bus")
        # The item chosen, then each result after its caption (a doubled key
        # chooses the next item: what is said follows the list).
        def item_heard():
            item = text_of(mask_list)
            return item != "не выбрано" and any(
                t.startswith("размеры ларингеальных масок: %s: размер " % item) and ", V манж. в мл " in t
                for t in shown)
        shown.clear()
        key_until(form1, mask_list, "Down", item_heard)
        check(item_heard(), "choosing a mask is announced with the item (value %r, heard %r)"
              % (text_of(mask_list), shown))
        said = "размеры ларингеальных масок: не выбрано"
        shown.clear()
        key_until(form1, mask_list, "Delete", lambda: said in shown)
        check(said in shown, "Delete sets the list back, and is announced (heard %r)" % shown)
        check(text_of(mask_list) == "не выбрано", "the list's value is \"не выбрано\" again")

        open_tabs(form1, "инфузии, Допамин и детская дозировка")
        burn = box(form1, "Расчет инфузии при ожогах для детей и расчет детской дозы препарата.")
        shown.clear()
        press(find(burn, pyatspi.ROLE_PUSH_BUTTON, "вычисление ОФП"))
        form2 = wait_for(lambda: next((w for w in app if w.name == "ОПРЕДЕЛЕНИЕ ОФП"), None))
        check(form2 is not None, "the need window is there")
        if form2 is None:
            return
        frames = [n for n in descendants(form2) if n.getRole() == pyatspi.ROLE_FRAME]
        check(form2.getRole() == pyatspi.ROLE_FRAME and not frames,
              "the need window is one frame, its panels are not frames (%s, %r)"
              % (form2.getRoleName(), [(f.name, f.getRoleName()) for f in frames]))
        pump(0.5)
        type_into(find(form2, pyatspi.ROLE_TEXT, "Масса тела"), "25")
        press(find(form2, pyatspi.ROLE_PUSH_BUTTON, "расчет"))
        check(announced("ОПРЕДЕЛЕНИЕ ОФП: Объем физиологической потребности равен 65,00 мл/час"),
              "the need window's result is announced with its title (heard: %r)" % shown)
        hidden = lambda: not form2.getState().contains(pyatspi.STATE_SHOWING)
        for _ in range(3):   # a key may reach no window while the machine is starved
            activate(form2)
            keys("Escape")
            if wait_for(hidden, 3):
                break
        check(hidden(), "Escape closes the need window")
    finally:
        if program is not None:
            program.terminate()
            program.wait(10)
        if wm is not None:
            wm.terminate()
            wm.wait(10)
        xvfb.terminate()
        xvfb.wait(10)


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    check_log_reader()
    main(os.path.abspath(sys.argv[1]))
    if failures:
        print("%d failed" % len(failures))
        sys.exit(1)
    print("all passed")
