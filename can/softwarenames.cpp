/*
 * Codes are translated into names by binary search in two constant tables. Both public lookups
 * pass their own table to one shared search, which gives either the name of an exactly matching
 * entry or nullptr. Nothing is allocated or changed at run time, so the results stay valid for the
 * whole run and can be compared with nullptr directly.
 */
#include "softwarenames.h"

#include <algorithm>
#include <iterator>

namespace {

// One table row. The name points to a string literal, so callers may keep the pointer but must not
// free it.
struct Name
{
    quint32 code;
    const char *name;
};

// Model names of the bed line by software-variant code, sorted by code.
// The names are placeholders of this display's own; the controller sends
// only the code.
const Name variants[] = {
    {1, "Variant 001"},   {2, "Variant 002"},   {3, "Variant 003"},   {4, "Variant 004"},
    {5, "Variant 005"},   {6, "Variant 006"},   {7, "Variant 007"},   {8, "Variant 008"},
    {9, "Variant 009"},   {10, "Variant 010"},  {11, "Variant 011"},  {12, "Variant 012"},
    {13, "Variant 013"},  {14, "Variant 014"},  {15, "Variant 015"},  {16, "Variant 016"},
    {17, "Variant 017"},  {18, "Variant 018"},  {19, "Variant 019"},  {20, "Variant 020"},
    {21, "Variant 021"},  {22, "Variant 022"},  {23, "Variant 023"},  {24, "Variant 024"},
    {25, "Variant 025"},  {26, "Variant 026"},  {27, "Variant 027"},  {28, "Variant 028"},
    {29, "Variant 029"},  {30, "Variant 030"},  {31, "Variant 031"},  {32, "Variant 032"},
    {33, "Variant 033"},  {34, "Variant 034"},  {35, "Variant 035"},  {36, "Variant 036"},
    {37, "Variant 037"},  {38, "Variant 038"},  {49, "Variant 039"},  {50, "Variant 040"},
    {51, "Variant 041"},  {52, "Variant 042"},  {53, "Variant 043"},  {54, "Variant 044"},
    {55, "Variant 045"},  {56, "Variant 046"},  {57, "Variant 047"},  {58, "Variant 048"},
    {59, "Variant 049"},  {60, "Variant 050"},  {61, "Variant 051"},  {62, "Variant 052"},
    {63, "Variant 053"},  {64, "Variant 054"},  {65, "Variant 055"},  {66, "Variant 056"},
    {67, "Variant 057"},  {80, "Variant 058"},  {81, "Variant 059"},  {101, "Variant 060"},
    {102, "Variant 061"}, {103, "Variant 062"}, {104, "Variant 063"}, {105, "Variant 064"},
    {106, "Variant 065"}, {107, "Variant 066"}, {108, "Variant 067"}, {109, "Variant 068"},
    {110, "Variant 069"}, {111, "Variant 070"}, {112, "Variant 071"}, {113, "Variant 072"},
    {150, "Variant 073"}, {151, "Variant 074"}, {152, "Variant 075"}, {153, "Variant 076"},
    {154, "Variant 077"}, {155, "Variant 078"}, {173, "Variant 079"}, {174, "Variant 080"},
    {177, "Variant 081"}, {178, "Variant 082"}, {181, "Variant 083"}, {182, "Variant 084"},
    {185, "Variant 085"}, {186, "Variant 086"}, {187, "Variant 087"}, {188, "Variant 088"},
    {193, "Variant 089"}, {194, "Variant 090"}, {197, "Variant 091"}, {205, "Variant 092"},
    {206, "Variant 093"}, {207, "Variant 094"}, {208, "Variant 095"}, {209, "Variant 096"},
    {210, "Variant 097"}, {211, "Variant 098"}, {212, "Variant 099"}, {213, "Variant 100"},
    {214, "Variant 101"}, {215, "Variant 102"}, {216, "Variant 103"}, {217, "Variant 104"},
    {218, "Variant 105"}, {219, "Variant 106"}, {220, "Variant 107"}, {221, "Variant 108"},
    {222, "Variant 109"}, {223, "Variant 110"}, {224, "Variant 111"}, {225, "Variant 112"},
    {226, "Variant 113"}, {227, "Variant 114"}, {228, "Variant 115"}, {229, "Variant 116"},
    {230, "Variant 117"}, {231, "Variant 118"}, {232, "Variant 119"}, {233, "Variant 120"},
    {234, "Variant 121"}, {235, "Variant 122"}, {236, "Variant 123"}, {237, "Variant 124"},
    {238, "Variant 125"}, {239, "Variant 126"}, {240, "Variant 127"}, {241, "Variant 128"},
    {242, "Variant 129"}, {243, "Variant 130"}, {244, "Variant 131"}, {245, "Variant 132"},
    {246, "Variant 133"}, {247, "Variant 134"}, {248, "Variant 135"}, {278, "Variant 136"},
    {279, "Variant 137"}, {280, "Variant 138"}, {281, "Variant 139"}, {282, "Variant 140"},
    {283, "Variant 141"}, {286, "Variant 142"}, {287, "Variant 143"}, {288, "Variant 144"},
    {289, "Variant 145"}, {290, "Variant 146"}, {291, "Variant 147"}, {292, "Variant 148"},
    {293, "Variant 149"}, {294, "Variant 150"}, {295, "Variant 151"},
};

// The software types the controller reports.
const Name types[] = {
    {1, "Type Standard"},
    {4, "Type Comfort"},
    {5, "Type Premium"},
};

// Relies on codes rising from begin to end without duplicates. An entry added out of order can
// make its own code, or others near it, impossible to find, and nothing checks this at compile
// time.
const char *find(const Name *begin, const Name *end, quint32 code)
{
    const Name *it =
        std::lower_bound(begin, end, code, [](const Name &n, quint32 c) { return n.code < c; });
    // lower_bound gives the first entry not below the code, which need not be a match: 40 lands on
    // the entry for 49 and yields nullptr. The test for end comes first because a code above the
    // last entry, such as 300, leaves nothing to dereference.
    return it != end && it->code == code ? it->name : nullptr;
}

} // namespace

namespace SoftwareNames {

// The number within a name is the entry's place in the table and not its code: code 49 gives
// "Variant 039".
const char *variantName(quint32 code)
{
    return find(std::begin(variants), std::end(variants), code);
}

// Codes 2 and 3 lie between known entries and give nullptr, as does 0.
const char *typeName(quint32 code)
{
    return find(std::begin(types), std::end(types), code);
}

// Taken from the array itself, so it follows added entries. It is no upper bound for codes,
// because the table has gaps: 151 entries reach up to code 295.
int variantCount()
{
    return int(std::size(variants));
}

} // namespace SoftwareNames
