// The general tab: temperature scales, solution strength, gas cylinders.
#include "cli.h"
#include "temperature.h"

namespace {

const cli::Registration temperature{{
    "temperature",
    {"value"},
    {{"to", {"celsius", "fahrenheit"}}},
    [](const cli::Inputs& in) {
        const bool toCelsius = in.choice("to") == "celsius";
        return cli::guarded("", calc::temperature::kFailureMessage, [&] {
            return toCelsius ? calc::temperature::toCelsius(in.field("value"), in.separator)
                             : calc::temperature::toFahrenheit(in.field("value"), in.separator);
        });
    },
}};

}  // namespace
