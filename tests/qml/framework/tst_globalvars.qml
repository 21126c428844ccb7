import QtQuick
import QtTest
import TamvorinUi

TestCase {
    name: "GlobalVars"

    function test_smoke() {
        compare(GlobalVars.maxPhoneWidth, 767)
    }
}
