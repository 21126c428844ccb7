#include "DeviceDataTypeGroupMap.h"

#include <QHash>

#include <vector>

namespace Tamvorin {

namespace {

struct GroupRow
{
    int group;
    std::vector<int> ids;
};

// Group -> ids, inserted group by group in this order. Groups 7 and 8 list
// the same ids; group 31 has none.
std::vector<GroupRow> groupTable()
{
    return {
        {1, {193}},                                                 // CH4
        {2, {27, 28, 29, 30, 31}},                                  // CO
        {3, {147}},                                                 // CO annular gap
        {4, {118}},                                                 // CO cross-section
        {5, {61, 112, 134}},                                        // CO emission referenced
        {6, {83}},                                                  // CO max
        {7, {58, 135, 136}},                                        // CO referenced
        {8, {58, 135, 136}},                                        // CO referenced
        {9, {32, 33, 34, 35, 36}},                                  // CO2
        {10, {24, 25}},                                             // Dew point
        {11, {125, 126, 127, 128}},                                 // Diameter
        {12, {148}},                                                // Draft annular gap
        {13, {152, 153}},                                           // Dust
        {14, {150, 151}},                                           // Dust emission referenced
        {15, {63}},                                                 // Efficiency
        {16, {62}},                                                 // Efficiency Hi
        {17, {223, 224, 225}},                                      // Electrical conductivity
        {18, {65}},                                                 // Excess air
        {19, {116}},                                                // Flow
        {20, {37, 38, 39, 40, 41}},                                 // H2
        {21, {64}},                                                 // Losses
        {22, {42, 43, 44, 45}},                                     // NO
        {23, {59, 137, 138, 139}},                                  // NO referenced
        {24, {50, 51, 52, 53}},                                     // NO2
        {25, {166, 167, 168, 169}},                                 // NO2 referenced
        {26, {46, 47, 48, 49}},                                     // NOx
        {27, {60, 143, 144, 145}},                                  // NOx referenced
        {28, {210}},                                                // Measurement time
        {29, {26}},                                                 // O2
        {30, {146}},                                                // O2 annular gap
        {31, {}},                                                   // (none)
        {32, {66}},                                                 // O2 reference
        {33, {78}},                                                 // Oil residue
        {34, {195}},                                                // Oil pressure
        {35, {129}},                                                // Power
        {36, {230}},                                                // pH
        {37, {11, 12, 13, 14, 15, 16, 17, 18, 19, 20}},             // Pressure
        {38, {102, 103, 104, 105, 106, 107, 108, 109, 110, 111}},   // Pressure max
        {39, {92, 93, 94, 95, 96, 97, 98, 99, 100, 101}},           // Pressure min
        {40, {21}},                                                 // Relative humidity
        {41, {75}},                                                 // Smoke number 1
        {42, {76}},                                                 // Smoke number 2
        {43, {77}},                                                 // Smoke number 3
        {44, {54, 55, 56, 57}},                                     // SO2
        {45, {119, 140, 141, 142}},                                 // SO2 referenced
        {46, {180, 181}},                                           // Speed
        {47, {5, 6}},                                               // Temperature 1
        {48, {86, 87}},                                             // Temperature 1 max
        {49, {84, 85}},                                             // Temperature 1 min
        {50, {7, 8}},                                               // Temperature 2
        {51, {90, 91}},                                             // Temperature 2 max
        {52, {88, 89}},                                             // Temperature 2 min
        {53, {9, 10}},                                              // Temperature difference
        {54, {120, 121}},                                           // Temperature 3
        {55, {149}},                                                // Temperature air annular gap
        {56, {81, 82}},                                             // Temperature boiler
        {57, {196}},                                                // TVOC
        {58, {198}},                                                // TVOC CO2
        {59, {170, 171}},                                           // Volume
        {60, {117, 130, 133, 160, 161, 162, 163, 164, 165}},        // Volume flow
        {61, {10010}},                                              // Barometric pressure (extended id)
    };
}

struct GroupTables
{
    QMultiMap<int, int> idsByGroup;
    QHash<int, int> lowestGroupById;

    GroupTables()
    {
        for (const GroupRow &row : groupTable()) {
            for (int id : row.ids) {
                idsByGroup.insert(row.group, id);
                // Rows come in ascending group order, so the first group seen
                // for an id is the one a scan in map order finds first.
                if (!lowestGroupById.contains(id))
                    lowestGroupById.insert(id, row.group);
            }
        }
    }
};

const GroupTables &groupTables()
{
    static const GroupTables tables;
    return tables;
}

} // namespace

DeviceDataTypeGroupMap *DeviceDataTypeGroupMap::s_current = nullptr;

DeviceDataTypeGroup toDeviceDataTypeGroup(int value)
{
    return (value >= 0 && value < DeviceDataTypeGroupNone) ? value : DeviceDataTypeGroupNone;
}

DeviceDataTypeGroupMap::DeviceDataTypeGroupMap()
    : m_map(groupTables().idsByGroup)
{
    s_current = this;
}

DeviceDataTypeGroupMap::DeviceDataTypeGroupMap(const DeviceDataTypeGroupMap &other)
    : m_map(other.m_map)
{
}

DeviceDataTypeGroupMap &DeviceDataTypeGroupMap::operator=(const DeviceDataTypeGroupMap &other)
{
    m_map = other.m_map;
    return *this;
}

DeviceDataTypeGroupMap::~DeviceDataTypeGroupMap()
{
    if (s_current == this)
        s_current = nullptr;
}

const QHash<int, int> &DeviceDataTypeGroupMap::lowestGroupById()
{
    return groupTables().lowestGroupById;
}

QList<int> DeviceDataTypeGroupMap::values(DeviceDataTypeGroup group) const
{
    return m_map.values(group);
}

DeviceDataTypeGroup DeviceDataTypeGroupMap::groupOf(DeviceDataType id)
{
    // Every instance holds the same fixed pairs, so the lookup table built
    // from them answers for the current one.
    if (!s_current)
        return DeviceDataTypeGroupNone;
    return lowestGroupById().value(id, DeviceDataTypeGroupNone);
}

} // namespace Tamvorin
