/*
 * Runs withRtfExtension over a table of chosen paths and compares each result with the path
 * expected. The table pins down a plain, case-sensitive search of the whole path: ".rtf" in a
 * folder's name or before another extension counts as present, while ".RTF" does not.
 */
#include "RtfFileName.h"

#include <gtest/gtest.h>

namespace korvellin {
namespace {

struct NameCase {
    const char* name;
    const char* chosen;
    const char* saved;
};

// GoogleTest finds this by argument type and prints the case's name in place of its raw bytes.
void PrintTo(const NameCase& c, std::ostream* os)
{
    *os << c.name;
}

class RtfFileNameRule : public testing::TestWithParam<NameCase> {};

TEST_P(RtfFileNameRule, AddsRtfOnlyWhenTheExactTextIsNowhereInThePath)
{
    EXPECT_EQ(withRtfExtension(GetParam().chosen), GetParam().saved);
}

INSTANTIATE_TEST_SUITE_P(
    Paths, RtfFileNameRule,
    testing::Values(NameCase{"NoExtension", "/tmp/names", "/tmp/names.rtf"},
                    NameCase{"AlreadyRtf", "/tmp/names.rtf", "/tmp/names.rtf"},
                    NameCase{"UpperCaseIsNotRtf", "/tmp/NAMES.RTF", "/tmp/NAMES.RTF.rtf"},
                    NameCase{"MixedCaseIsNotRtf", "/tmp/names.Rtf", "/tmp/names.Rtf.rtf"},
                    NameCase{"RtfInsideTheName", "/tmp/names.rtf.txt", "/tmp/names.rtf.txt"},
                    NameCase{"RtfInAFolder", "/tmp/a.rtf.d/names", "/tmp/a.rtf.d/names"},
                    NameCase{"RtfWithoutTheDot", "/tmp/rtf", "/tmp/rtf.rtf"},
                    NameCase{"OtherExtension", "/tmp/names.txt", "/tmp/names.txt.rtf"}),
    [](const testing::TestParamInfo<NameCase>& row) { return row.param.name; });

} // namespace
} // namespace korvellin
