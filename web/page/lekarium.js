// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

// The page's behaviour over its calculators, which the page already shows:
// tabs, the key filter, compute and clear, the look-ups, the dose-range list,
// the message box and the physiological-need window.  Every number is read,
// computed and written by the core (LekariumCore, the table compiled to
// WebAssembly); this script only carries texts between the page and the core,
// and inserts every text as text.
'use strict';

(() => {
    // The decimal separator follows the browser's language, as the window's
    // follows the regional settings.
    const separator = (navigator.language || '').toLowerCase().startsWith('ru') ? ',' : '.';
    const separatorCode = separator.charCodeAt(0);

    // What each result label shows now, exactly ('\r' breaks the line); a
    // calculator not in it shows its start text.
    const labels = new WeakMap();
    let core = null;
    let whenReady = null;

    const $$ = (root, selector) => Array.from(root.querySelectorAll(selector));
    const shown = (text) => text.replace(/\r/g, '\n');

    function connect(module) {
        const call = (name, result, args) => module.cwrap(name, result, args);
        core = {
            begin: call('lk_begin', null, ['number']),
            field: call('lk_field', null, ['number', 'string']),
            choice: call('lk_choice', null, ['number', 'number']),
            label: call('lk_label', null, ['string']),
            separator: call('lk_separator', null, ['number']),
            run: call('lk_run', null, []),
            outLabel: call('lk_out_label', 'string', []),
            outMessage: call('lk_out_message', 'string', []),
            outWritten: call('lk_out_written', 'number', []),
            outDefaultDisplay: call('lk_out_default_display', 'number', []),
            key: call('lk_key', 'number', ['number', 'number']),
        };
        for (const input of $$(document, 'input.number'))
            input.readOnly = false;
        document.body.dataset.ready = '';
        performance.mark('lekarium-ready');
    }

    // The item a choice holds now: a radio group's checked button, a list's
    // selection (-1: none).
    function itemOf(choice) {
        if (choice.tagName === 'SELECT')
            return Number(choice.value);
        const checked = choice.querySelector('input:checked');
        return checked ? Number(checked.value) : -1;
    }

    function writeLabel(calculator, text) {
        labels.set(calculator, text);
        const outputs = $$(calculator, 'output.label');
        // Two labels (the mask's size and cuff volume) share the text line by line.
        const parts = outputs.length > 1 ? text.split('\r') : [text];
        outputs.forEach((output, k) => {
            output.textContent = shown(k < outputs.length - 1 ? (parts[k] || '') : parts.slice(k).join('\r'));
        });
    }

    // One run of the calculator through the core; `item` is the direction of
    // the compute button pressed, where the button names one.
    function run(calculator, item) {
        core.begin(Number(calculator.dataset.id));
        core.separator(separatorCode);
        $$(calculator, 'input.number').forEach((input, k) => core.field(k, input.value));
        $$(calculator, '[data-choice]').forEach((choice, k) => {
            core.choice(k, k === 0 && item !== undefined ? Number(item) : itemOf(choice));
        });
        if (labels.has(calculator))
            core.label(labels.get(calculator));
        core.run();
        if (core.outWritten())
            writeLabel(calculator, core.outLabel());
        return {message: core.outMessage(), defaultDisplay: core.outDefaultDisplay() === 1};
    }

    // The buttons a calculator shows: the clear button over the compute
    // button while a result is on show; a compute button of each direction.
    function showButtons(calculator) {
        const result = calculator.classList.contains('showing');
        const choice = calculator.querySelector('[data-choice]');
        const before = document.activeElement;
        for (const button of $$(calculator, 'button.compute'))
            button.hidden = result || (button.dataset.item !== undefined && Number(button.dataset.item) !== itemOf(choice));
        const clear = calculator.querySelector('button.clear');
        if (clear)
            clear.hidden = !result;
        // The keyboard stays where it was: on the button that took the pressed one's place.
        if (before && before.hidden && calculator.contains(before)) {
            const next = calculator.querySelector('.buttons button:not([hidden])');
            if (next)
                next.focus();
        }
    }

    const messageBox = () => document.getElementById('message');

    function showMessage(text, defaultDisplay) {
        const box = messageBox();
        const returnTo = document.activeElement;
        const paragraph = box.querySelector('#message-text');
        paragraph.textContent = shown(text);
        // The default failure display speaks English, as the system's box does.
        if (defaultDisplay)
            paragraph.lang = 'en';
        else
            paragraph.removeAttribute('lang');
        box.querySelector('.stop').toggleAttribute('hidden', !defaultDisplay);
        box.classList.toggle('default-display', defaultDisplay);
        box.addEventListener('close', () => {
            if (returnTo && returnTo.isConnected)
                returnTo.focus();
        }, {once: true});
        box.showModal();
        box.querySelector('button').focus();
    }

    async function compute(calculator, button) {
        await whenReady;
        if (!core)
            return;
        const outcome = run(calculator, button.dataset.item);
        if (outcome.message) {
            showMessage(outcome.message, outcome.defaultDisplay);
            return;
        }
        // Without a clear button (dopamine) the compute button stays.
        if (calculator.querySelector('button.clear')) {
            calculator.classList.add('showing');
            showButtons(calculator);
        }
    }

    function clear(calculator) {
        for (const input of $$(calculator, 'input.number'))
            input.value = '';
        writeLabel(calculator, calculator.dataset.afterClear);
        calculator.classList.remove('showing');
        showButtons(calculator);
        if (calculator.hasAttribute('data-focus-after-clear'))
            calculator.querySelector('input.number').focus();
    }

    // A choice changed: the temperature's direction brings up its own
    // compute button and field caption; a list runs the calculator at once
    // (the dose range, the look-ups).
    async function choose(calculator, choice) {
        if (choice.tagName === 'SELECT') {
            await whenReady;
            if (!core)
                return;
            const outcome = run(calculator);
            if (outcome.message)
                showMessage(outcome.message, outcome.defaultDisplay);
            return;
        }
        const button = calculator.querySelector(`button.compute[data-item="${itemOf(choice)}"]`);
        if (!button)
            return;
        calculator.querySelector('.field label').textContent = button.dataset.fieldCaption;
        showButtons(calculator);
    }

    // A click on a look-up's own box (its frame or title, not the list or the
    // labels) empties it.
    function resetLookUp(box) {
        for (const calculator of $$(box, '.calc.lookup')) {
            for (const select of $$(calculator, 'select'))
                select.value = '-1';
            writeLabel(calculator, '');
            labels.delete(calculator);
        }
    }

    // The key filter on a typed character: the core says what reaches the
    // field (the separator for '.' and ','; nothing for a letter).  A paste,
    // a drop or a correction is not typed and goes in unfiltered.
    function filterKeys(event) {
        const input = event.target;
        if (!(input instanceof HTMLInputElement) || !input.classList.contains('number')
            || input.hasAttribute('data-any-character') || event.inputType !== 'insertText' || !event.data || !core)
            return;
        let text = '';
        for (const character of event.data) {
            const code = core.key(character.codePointAt(0), separatorCode);
            if (code)
                text += String.fromCodePoint(code);
        }
        if (text === event.data)
            return;
        event.preventDefault();
        if (text)
            input.setRangeText(text, input.selectionStart, input.selectionEnd, 'end');
    }

    // Tabs (and the sheets inside one): a click or the arrow keys choose one.
    function selectTab(tab) {
        const list = tab.parentElement;
        for (const other of $$(list, ':scope > [role="tab"]')) {
            const selected = other === tab;
            other.setAttribute('aria-selected', String(selected));
            other.tabIndex = selected ? 0 : -1;
            document.getElementById(other.getAttribute('aria-controls')).hidden = !selected;
        }
    }

    function tabKey(event) {
        const tab = event.target.closest('[role="tab"]');
        if (!tab)
            return;
        const tabs = $$(tab.parentElement, ':scope > [role="tab"]');
        const at = tabs.indexOf(tab);
        const next = {ArrowRight: at + 1, ArrowLeft: at - 1, Home: 0, End: tabs.length - 1}[event.key];
        if (next === undefined)
            return;
        event.preventDefault();
        const chosen = tabs[(next + tabs.length) % tabs.length];
        selectTab(chosen);
        chosen.focus();
    }

    function showWindow(button) {
        const pane = document.getElementById(button.getAttribute('aria-controls'));
        pane.hidden = false;
        pane.scrollIntoView({block: 'nearest'});
        pane.querySelector('input').focus();
    }

    function click(event) {
        const target = event.target;
        const button = target.closest('button');
        const calculator = target.closest('.calc');
        if (button && button.classList.contains('ok'))
            messageBox().close();
        else if (button && button.matches('[role="tab"]'))
            selectTab(button);
        else if (button && calculator && button.classList.contains('compute'))
            compute(calculator, button);
        else if (button && calculator && button.classList.contains('clear'))
            clear(calculator);
        else if (button && button.classList.contains('show-window'))
            showWindow(button);
        else if (button && button.classList.contains('close')) {
            const pane = button.closest('.window');
            pane.hidden = true;
            const opener = document.querySelector(`[aria-controls="${pane.id}"]`);
            if (opener)
                opener.focus();
        } else if (target.matches('fieldset.box, fieldset.box > legend, .lookup, .lookup .inputs, .lookup .result, .lookup .field'))
            resetLookUp(target.closest('fieldset.box'));
    }

    function change(event) {
        const choice = event.target.closest('[data-choice]');
        const calculator = event.target.closest('.calc');
        if (choice && calculator)
            choose(calculator, choice);
    }

    document.addEventListener('click', click);
    document.addEventListener('change', change);
    document.addEventListener('keydown', tabKey);
    document.addEventListener('beforeinput', filterKeys);

    // The core: compiled once the page is on show, so that it does not hold
    // back the first paint.
    // A browser that cannot run it is told so; the fields stay read-only.
    whenReady = new Promise((shown) => requestAnimationFrame(() => setTimeout(shown, 0)))
        .then(() => LekariumCore()).then(connect)
        .catch(() => showMessage('Этот браузер не может запустить расчеты страницы (WebAssembly): '
                                 + 'откройте ее в другом, более новом браузере.', false));

    // The web server's form keeps its files for use without network (sw.js).
    // A new build is fetched in the background and announced; it is taken
    // when the doctor clicks the notice, never in the middle of a calculation.
    function keepOffline() {
        const notice = document.getElementById('update');
        let asked = false;
        const offer = (registration) => {
            if (!notice || notice.firstChild)
                return;
            const button = document.createElement('button');
            button.type = 'button';
            button.textContent = 'обновить';
            button.addEventListener('click', () => {
                asked = true;
                // The new build takes over, and the page reloads then (or at
                // once, when another tab's click has already taken it).
                if (registration.waiting)
                    registration.waiting.postMessage('lekarium-update');
                else
                    location.reload();
            });
            notice.append('Доступна новая версия: ', button);
        };
        // (The first visit's worker takes over the page too: no reload then.)
        navigator.serviceWorker.addEventListener('controllerchange', () => {
            if (asked)
                location.reload();
        });
        navigator.serviceWorker.register('sw.js').then((registration) => {
            // A build that came while the page was closed waits as well.
            if (registration.waiting && navigator.serviceWorker.controller)
                offer(registration);
            registration.addEventListener('updatefound', () => {
                const worker = registration.installing;
                worker.addEventListener('statechange', () => {
                    if (worker.state === 'installed' && navigator.serviceWorker.controller)
                        offer(registration);
                });
            });
            // A phone keeps the page open for days: it looks for a new build
            // whenever the page comes back to the screen.
            document.addEventListener('visibilitychange', () => {
                if (document.visibilityState === 'visible')
                    registration.update().catch(() => {});
            });
        }).catch(() => {});
    }
    if (document.body.hasAttribute('data-offline') && 'serviceWorker' in navigator)
        keepOffline();
})();
