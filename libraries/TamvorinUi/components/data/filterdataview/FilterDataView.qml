import QtQuick
import TamvorinTypes 1.0
import TamvorinUi.Components.DataView

// The current instrument's own measured values, restricted to the data-type
// identifiers given to the interface (dataViewInterface.setFilterData1IDs).
DataView {
    id: view

    dataViewInterface: filterInterface

    FilterDataViewInterface {
        id: filterInterface
    }
}
