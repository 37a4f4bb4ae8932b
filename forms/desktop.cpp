// SPDX-FileCopyrightText: 2026 Zelmora project team
//
// SPDX-License-Identifier: GPL-3.0-or-later

#include "desktop.h"

#include <QDesktopServices>

namespace lekarium {

namespace {
// Keeps one replaceable opener in a function-local static, made on first use. openUrl looks it up
// on each call, so what setUrlOpener installs counts from the next address.
UrlOpener& opener()
{
    static UrlOpener current;
    return current;
}
}  // namespace

void openUrl(const QUrl& address)
{
    if (opener())
        (void)opener()(address);
    else
        (void)QDesktopServices::openUrl(address);
}

UrlOpener setUrlOpener(UrlOpener replacement)
{
    // Moved out before the assignment below, which would otherwise destroy it.
    UrlOpener old = std::move(opener());
    opener() = std::move(replacement);
    return old;
}

}  // namespace lekarium
