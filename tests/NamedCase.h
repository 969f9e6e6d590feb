#pragma once

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <tuple>
#include <type_traits>
#include <utility>

// A row of a table of cases, named by its first column. The name is the test's own (after the
// slash in its full name) and is what a failure prints for the row, in place of its bytes.
struct NamedCase {
    const char* Name;
};

inline std::ostream& operator<<(std::ostream& os, const NamedCase& row) {
    return os << row.Name;
}

// Names a parameterised test after its row, or after each of its rows in turn when the cases
// combine several tables; a value that is no row (a difficulty, say) is named by its NameOf.
struct CaseName {
    template <class Param> std::string operator()(const testing::TestParamInfo<Param>& info) const {
        return Of(info.param);
    }

private:
    template <class Value> static std::string Of(const Value& value) {
        if constexpr (std::is_base_of_v<NamedCase, Value>)
            return value.Name;
        else
            return NameOf(value);
    }
    template <class... Values> static std::string Of(const std::tuple<Values...>& values) {
        return std::apply([](const auto&... each) { return (std::string() + ... + Of(each)); },
                          values);
    }
};
