// The guarded block of a compute action: any failure of reading or computing
// ends the work at once and shows the calculator's own failure message.
#pragma once

#include "messages.h"
#include "x87.h"

#include <string_view>

namespace lekarium {

template <class Work>
void guarded(std::string_view failureMessage, Work&& work)
{
    try {
        work();
    } catch (const calc::FloatError&) {
        messageSink().failure(QString::fromUtf8(failureMessage.data(),
                                                static_cast<qsizetype>(failureMessage.size())));
    }
}

// Text of a field as the calculators read it.
inline std::string fieldText(const QString& text) { return text.toStdString(); }
inline QString shown(const std::string& text) { return QString::fromStdString(text); }

}  // namespace lekarium
