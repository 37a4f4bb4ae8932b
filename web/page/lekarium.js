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
    // The decimal separator is the one the browser's own number format gives
    // its language, as the window's follows the regional settings: a comma
    // in Russian, Ukrainian or German, a full stop in English or Japanese.
    // The core knows these two; any other (the Arabic one) reads as a full stop.
    // Chromium carries the number formats of its own interface languages
    // only and writes a full stop for the others; these write a comma
    // (Belarusian, Kazakh, Kyrgyz, Uzbek, Tatar, Armenian, Georgian, ...).
    const commaLanguages = ['az', 'be', 'bs', 'cv', 'eu', 'fo', 'gl', 'hy', 'is', 'ka', 'kk', 'ky', 'lb', 'lo', 'mk',
                            'os', 'sah', 'sq', 'tg', 'tk', 'tt', 'uz'];
    function decimalSeparator(language) {
        let decimal = '.';
        try {
            const part = new Intl.NumberFormat(language || undefined).formatToParts(1.5)
                .find((p) => p.type === 'decimal');
            decimal = part ? part.value : '.';
        } catch {
            // Not a language tag: the full stop.
        }
        const [primary, ...rest] = (language || '').toLowerCase().split(/[-_]/);
        // (Uzbek in the Arabic script writes the Arabic separator.)
        if (decimal === '.' && commaLanguages.includes(primary) && !rest.includes('arab'))
            decimal = ',';
        return decimal === ',' ? ',' : '.';
    }
    // (Found when the core is ready, after the first paint: the browser's
    // number format takes a few milliseconds to start.)
    let separatorCode = 0;

    // What each result label shows now, exactly ('\r' breaks the line); a
    // calculator not in it shows its start text.
    const labels = new WeakMap();
    // The record of the result each calculator shows (the line that
    // "Копировать с данными" copies); kept in the page alone, never stored.
    const records = new WeakMap();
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
            outLabelAt: call('lk_out_label_at', 'string', ['number']),
            outMessage: call('lk_out_message', 'string', []),
            outWritten: call('lk_out_written', 'number', []),
            outDefaultDisplay: call('lk_out_default_display', 'number', []),
            outMeaning: call('lk_out_meaning', 'string', []),
            key: call('lk_key', 'number', ['number', 'number']),
            hintCount: call('lk_hint_count', 'number', []),
            hintField: call('lk_hint_field', 'number', ['number']),
            hintText: call('lk_hint_text', 'string', ['number']),
            record: call('lk_record', 'string', []),
        };
        separatorCode = decimalSeparator(navigator.language).charCodeAt(0);
        prepareHints();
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

    // Under each field a place for its hint, and beside each result the
    // button that copies it with its data: both empty and hidden until a
    // compute brings them, so the page looks as before.
    function prepareHints() {
        for (const input of $$(document, '.calc input.number')) {
            const hint = document.createElement('span');
            hint.className = 'hint';
            hint.id = `${input.id}-hint`;
            hint.hidden = true;
            hint.setAttribute('aria-live', 'polite');
            input.closest('.field').append(hint);
        }
        for (const result of $$(document, '.calc .result')) {
            const button = document.createElement('button');
            button.type = 'button';
            button.className = 'copy-record';
            button.textContent = 'Копировать с данными';
            button.hidden = true;
            result.append(button);
        }
    }

    // The hints of the core's last run, each under its field and named by
    // it (aria-describedby); the other fields lose theirs.
    function showHints(calculator) {
        const inputs = $$(calculator, 'input.number');
        const texts = inputs.map(() => '');
        for (let i = 0; i < core.hintCount(); ++i) {
            const k = core.hintField(i);
            if (k >= 0 && k < texts.length)
                texts[k] = core.hintText(i);
        }
        inputs.forEach((input, k) => setHint(input, texts[k]));
    }

    function setHint(input, text) {
        const hint = document.getElementById(`${input.id}-hint`);
        if (!hint)
            return;
        hint.textContent = text;
        hint.hidden = !text;
        input.classList.toggle('flagged', Boolean(text));
        // The unit beside the field stays part of its description, before the hint.
        const unit = document.getElementById(`${input.id}u`);
        const described = [...(unit ? [unit.id] : []), ...(text ? [hint.id] : [])];
        if (described.length)
            input.setAttribute('aria-describedby', described.join(' '));
        else
            input.removeAttribute('aria-describedby');
    }

    function setRecord(calculator, record) {
        if (record)
            records.set(calculator, record);
        else
            records.delete(calculator);
        const button = calculator.querySelector('button.copy-record');
        if (button)
            button.hidden = !record;
    }

    async function copyRecord(calculator) {
        const record = records.get(calculator);
        if (!record)
            return;
        try {
            await navigator.clipboard.writeText(record);
        } catch {
            // Without the clipboard's interface (an older browser): a selection copied.
            const area = document.createElement('textarea');
            area.value = record;
            document.body.append(area);
            area.select();
            document.execCommand('copy');
            area.remove();
        }
    }

    // `text` is the whole text, kept for the next compute; `textOf(k)` what
    // result label k shows (the mask's size and cuff volume each their own,
    // from the core); without it, the first shows `text`, any other nothing.
    function writeLabel(calculator, text, textOf = (k) => (k === 0 ? text : '')) {
        labels.set(calculator, text);
        $$(calculator, 'output.label').forEach((output, k) => {
            output.textContent = shown(textOf(k));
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
            writeLabel(calculator, core.outLabel(), core.outLabelAt);
        showHints(calculator);
        // A failure that wrote nothing leaves the result and its record;
        // one that wrote part of it (dopamine) has none.
        if (core.outWritten())
            setRecord(calculator, core.record());
        const defaultDisplay = core.outDefaultDisplay() === 1;
        return {message: core.outMessage(), defaultDisplay, meaning: defaultDisplay ? core.outMeaning() : ''};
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

    // What a screen reader is told of a compute, as the window tells it: the
    // box's title (without its closing full stop, which would be read before
    // the colon) and the labels' texts, "Кислород: V кислорода = 6000,00"; a
    // look-up names the chosen item and its labels' captions, "6,5-20: размер
    // 2, V манж. в мл до 10"; the second window says its own title.
    function announcementOf(calculator) {
        const texts = [];
        for (const panel of $$(calculator, '.result .panel')) {
            const text = panel.querySelector('output.label').textContent.replace(/\s+/g, ' ').trim();
            const caption = panel.querySelector('.result-caption');
            const said = caption && text ? `${caption.textContent} ${text}` : text;
            if (said && !texts.includes(said))
                texts.push(said);
        }
        if (texts.length === 0)
            return '';
        let title;
        const pane = calculator.closest('dialog.window');
        if (calculator.classList.contains('lookup')) {
            const select = calculator.querySelector('select');
            title = select.selectedOptions.length ? select.selectedOptions[0].textContent : '';
        } else if (pane) {
            title = pane.querySelector('.window-caption h2').textContent;
        } else {
            title = calculator.closest('fieldset.box').querySelector(':scope > legend').textContent;
        }
        title = title.trim().replace(/\.$/, '');
        return title ? `${title}: ${texts.join(', ')}` : texts.join(', ');
    }

    // Every compute is announced, the same text again too: the announcer's two
    // live regions take it in turn, the other one emptied, the second with a
    // no-break space after the text (Orca drops an insertion that repeats the
    // last one word for word, wherever it comes).  The second window has its
    // own (modal over a narrow screen, it leaves the rest of the page out of
    // a screen reader's reach).
    function announce(calculator) {
        const text = announcementOf(calculator);
        const scope = calculator.closest('dialog.window') || document.body;
        const regions = $$(scope.querySelector(':scope > .announcer'), '[role="status"]');
        if (!text || regions.length !== 2)
            return;
        const next = regions[0].textContent ? 1 : 0;
        regions[1 - next].textContent = '';
        regions[next].textContent = next === 1 ? `${text}\u00a0` : text;
    }

    const messageBox = () => document.getElementById('message');

    // `meaning`: what the default failure display's English text means, in
    // Russian, shown under it.
    function showMessage(text, defaultDisplay, meaning = '') {
        const box = messageBox();
        const returnTo = document.activeElement;
        const paragraph = box.querySelector('#message-text');
        paragraph.textContent = shown(text);
        // The default failure display speaks English, as the system's box does.
        if (defaultDisplay)
            paragraph.lang = 'en';
        else
            paragraph.removeAttribute('lang');
        const meaningLine = box.querySelector('#message-meaning');
        meaningLine.textContent = meaning;
        meaningLine.hidden = !meaning;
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
            showMessage(outcome.message, outcome.defaultDisplay, outcome.meaning);
            return;
        }
        // Without a clear button (dopamine) the compute button stays.
        if (calculator.querySelector('button.clear')) {
            calculator.classList.add('showing');
            showButtons(calculator);
        }
        // Said after the focus has moved on, so that it follows the button's name.
        announce(calculator);
    }

    function clear(calculator) {
        for (const input of $$(calculator, 'input.number')) {
            input.value = '';
            setHint(input, '');
        }
        writeLabel(calculator, calculator.dataset.afterClear);
        setRecord(calculator, '');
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
                showMessage(outcome.message, outcome.defaultDisplay, outcome.meaning);
            else
                announce(calculator);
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
            setRecord(calculator, '');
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

    // The second window: a dialog over the page, modal where the screen is
    // narrow (a phone would otherwise scroll the page under it); the focus
    // in its field.  Its close button and Escape shut it, and the focus goes
    // back to the button that opened it.
    const narrowScreen = window.matchMedia('(max-width: 40rem)');

    function showWindow(button) {
        const pane = document.getElementById(button.getAttribute('aria-controls'));
        if (!pane.open) {
            if (narrowScreen.matches)
                pane.showModal();
            else
                pane.show();
        }
        pane.querySelector('input').focus();
    }

    function windowClosed(event) {
        // The close event comes later than the close itself: by then a quick
        // hand may have opened the window again, and its field keeps the focus.
        if (event.target.open)
            return;
        const opener = document.querySelector(`[aria-controls="${event.target.id}"]`);
        if (opener && !opener.closest('[hidden]'))
            opener.focus();
    }

    // Escape in a window that is not modal (a modal one closes by itself).
    function windowKey(event) {
        const pane = event.target.closest && event.target.closest('dialog.window');
        if (event.key === 'Escape' && pane && pane.open && !pane.matches(':modal')) {
            event.preventDefault();
            pane.close();
        }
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
        else if (button && calculator && button.classList.contains('copy-record'))
            copyRecord(calculator);
        else if (button && button.classList.contains('show-window'))
            showWindow(button);
        else if (button && button.classList.contains('close'))
            button.closest('dialog.window').close();
        else if (target.matches('fieldset.box, fieldset.box > legend, .lookup, .lookup .inputs, .lookup .result, .lookup .field'))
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
    document.addEventListener('keydown', windowKey);
    for (const pane of $$(document, 'dialog.window'))
        pane.addEventListener('close', windowClosed);
    document.addEventListener('beforeinput', filterKeys);

    // The single file's WebAssembly, zlib-compressed (RFC 1950/1951) and in
    // base64, unpacked with the browser's own decompression where it has one
    // and with this otherwise (an older browser).  The checksum at the end
    // must match the unpacked bytes, or nothing is used.
    const lengthBase = [3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 15, 17, 19, 23, 27, 31, 35, 43, 51, 59, 67, 83, 99, 115,
                        131, 163, 195, 227, 258];
    const lengthExtra = [0, 0, 0, 0, 0, 0, 0, 0, 1, 1, 1, 1, 2, 2, 2, 2, 3, 3, 3, 3, 4, 4, 4, 4, 5, 5, 5, 5, 0];
    const distanceBase = [1, 2, 3, 4, 5, 7, 9, 13, 17, 25, 33, 49, 65, 97, 129, 193, 257, 385, 513, 769, 1025, 1537,
                          2049, 3073, 4097, 6145, 8193, 12289, 16385, 24577];
    const distanceExtra = [0, 0, 0, 0, 1, 1, 2, 2, 3, 3, 4, 4, 5, 5, 6, 6, 7, 7, 8, 8, 9, 9, 10, 10, 11, 11, 12, 12,
                           13, 13];
    const codeLengthOrder = [16, 17, 18, 0, 8, 7, 9, 6, 10, 5, 11, 4, 12, 3, 13, 2, 14, 1, 15];

    function inflate(data) {
        const broken = () => new Error('the packed core is damaged');
        if ((data[0] & 0x0f) !== 8 || ((data[0] << 8) | data[1]) % 31 !== 0 || (data[1] & 0x20))
            throw broken();
        let at = 2, held = 0, count = 0;
        const bits = (n) => {
            while (count < n) {
                if (at >= data.length)
                    throw broken();
                held |= data[at++] << count;
                count += 8;
            }
            const value = held & ((1 << n) - 1);
            held >>>= n;
            count -= n;
            return value;
        };
        let out = new Uint8Array(data.length * 4), size = 0;
        const room = (n) => {
            if (size + n > out.length) {
                const larger = new Uint8Array(Math.max(out.length * 2, size + n));
                larger.set(out.subarray(0, size));
                out = larger;
            }
        };
        // A canonical Huffman code from its code lengths: how many codes of
        // each length, and the symbols in code order.
        const code = (lengths) => {
            const counts = new Uint16Array(16), symbols = new Uint16Array(lengths.length), offsets = new Uint16Array(16);
            for (const length of lengths)
                counts[length]++;
            counts[0] = 0;
            for (let length = 1; length < 15; ++length)
                offsets[length + 1] = offsets[length] + counts[length];
            lengths.forEach((length, symbol) => {
                if (length)
                    symbols[offsets[length]++] = symbol;
            });
            return {counts, symbols};
        };
        const decode = ({counts, symbols}) => {
            let value = 0, first = 0, index = 0;
            for (let length = 1; length < 16; ++length) {
                value |= bits(1);
                const n = counts[length];
                if (value - n < first)
                    return symbols[index + (value - first)];
                index += n;
                first = (first + n) << 1;
                value <<= 1;
            }
            throw broken();
        };
        const inflateCodes = (literals, distances) => {
            for (;;) {
                let symbol = decode(literals);
                if (symbol < 256) {
                    room(1);
                    out[size++] = symbol;
                } else if (symbol === 256) {
                    return;
                } else {
                    symbol -= 257;
                    if (symbol >= 29)
                        throw broken();
                    const length = lengthBase[symbol] + bits(lengthExtra[symbol]);
                    const d = decode(distances);
                    if (d >= 30)
                        throw broken();
                    const distance = distanceBase[d] + bits(distanceExtra[d]);
                    if (distance > size)
                        throw broken();
                    room(length);
                    for (let k = 0; k < length; ++k, ++size)
                        out[size] = out[size - distance];
                }
            }
        };
        const fixedLiterals = code(Array.from({length: 288}, (_, k) => (k < 144 ? 8 : k < 256 ? 9 : k < 280 ? 7 : 8)));
        const fixedDistances = code(new Array(30).fill(5));
        let last;
        do {
            last = bits(1);
            const type = bits(2);
            if (type === 0) {
                held = 0;
                count = 0;
                if (at + 4 > data.length)
                    throw broken();
                const length = data[at] | (data[at + 1] << 8);
                if ((length ^ 0xffff) !== (data[at + 2] | (data[at + 3] << 8)) || at + 4 + length > data.length)
                    throw broken();
                room(length);
                out.set(data.subarray(at + 4, at + 4 + length), size);
                size += length;
                at += 4 + length;
            } else if (type === 1) {
                inflateCodes(fixedLiterals, fixedDistances);
            } else if (type === 2) {
                const literalCount = bits(5) + 257, distanceCount = bits(5) + 1, lengthCount = bits(4) + 4;
                const lengthLengths = new Array(19).fill(0);
                for (let k = 0; k < lengthCount; ++k)
                    lengthLengths[codeLengthOrder[k]] = bits(3);
                const lengthCode = code(lengthLengths);
                const lengths = [];
                while (lengths.length < literalCount + distanceCount) {
                    const symbol = decode(lengthCode);
                    if (symbol < 16) {
                        lengths.push(symbol);
                        continue;
                    }
                    if (symbol === 16 && lengths.length === 0)
                        throw broken();
                    const repeated = symbol === 16 ? lengths[lengths.length - 1] : 0;
                    const times = symbol === 16 ? 3 + bits(2) : symbol === 17 ? 3 + bits(3) : 11 + bits(7);
                    if (lengths.length + times > literalCount + distanceCount)
                        throw broken();
                    for (let k = 0; k < times; ++k)
                        lengths.push(repeated);
                }
                if (lengths[256] === 0)
                    throw broken();
                inflateCodes(code(lengths.slice(0, literalCount)), code(lengths.slice(literalCount)));
            } else {
                throw broken();
            }
        } while (!last);
        // The Adler-32 checksum of the unpacked bytes, after the last block.
        held = 0;
        count = 0;
        if (at + 4 > data.length)
            throw broken();
        const expected = ((data[at] << 24) | (data[at + 1] << 16) | (data[at + 2] << 8) | data[at + 3]) >>> 0;
        let a = 1, b = 0;
        for (let k = 0; k < size;) {
            for (const end = Math.min(size, k + 5552); k < end; ++k) {
                a += out[k];
                b += a;
            }
            a %= 65521;
            b %= 65521;
        }
        if ((((b << 16) | a) >>> 0) !== expected)
            throw broken();
        return out.subarray(0, size);
    }

    async function unpack(text) {
        const packed = Uint8Array.from(atob(text.trim()), (c) => c.charCodeAt(0));
        if (typeof DecompressionStream === 'function') {
            try {
                const stream = new Blob([packed]).stream().pipeThrough(new DecompressionStream('deflate'));
                return new Uint8Array(await new Response(stream).arrayBuffer());
            } catch {
                // The page's own unpacking below.
            }
        }
        return inflate(packed);
    }

    // The core's script and the options it starts with, once the page is on
    // show.  The single file carries both the script and its WebAssembly as
    // inert blocks (their types are no script's), so that the browser neither
    // compiles nor checks them before the first paint, the WebAssembly
    // compressed, so that the file is smaller to read; the web server's form
    // fetches the script, which fetches its WebAssembly.
    async function loadCore() {
        const inert = document.getElementById('lekarium-core');
        const packed = document.getElementById('lekarium-wasm');
        if (inert && packed) {
            const wasmBinary = await unpack(packed.textContent);
            const script = document.createElement('script');
            // (Run as it is inserted; the page's policy names its hash.)
            script.textContent = inert.textContent;
            document.body.append(script);
            inert.remove();
            packed.remove();
            if (typeof LekariumCore !== 'function')
                throw new Error('no core');
            return {wasmBinary};
        }
        await new Promise((loaded, failed) => {
            const script = document.createElement('script');
            script.addEventListener('load', loaded);
            script.addEventListener('error', failed);
            script.src = 'lekarium-core.js';
            document.body.append(script);
        });
        return {};
    }

    // The core: loaded and compiled once the first paint is on the screen
    // (the browser reports it; without that report, two frames after the
    // first), so that its work does not hold back the first paint.
    // A browser that cannot run it is told so; the fields stay read-only.
    whenReady = new Promise((shown) => {
        const twoFrames = (then) => requestAnimationFrame(() => requestAnimationFrame(() => setTimeout(then, 0)));
        if (!(window.PerformanceObserver && PerformanceObserver.supportedEntryTypes
              && PerformanceObserver.supportedEntryTypes.includes('paint'))) {
            twoFrames(shown);
            return;
        }
        new PerformanceObserver((list, observer) => {
            if (list.getEntriesByName('first-contentful-paint').length) {
                observer.disconnect();
                setTimeout(shown, 0);
            }
        }).observe({type: 'paint', buffered: true});
        // (A page that never paints text still gets its core.)
        twoFrames(() => setTimeout(shown, 1000));
    }).then(loadCore).then((options) => LekariumCore(options)).then(connect)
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
