import QtQuick
import QtTest
import TamvorinUi

// The controls drawn with shapes (the outlined frame of the group box and the
// data field, the circular slider) taken out of the window and put back
// before the next frame, as a closed and opened popup or a view moving its
// delegates does. On the software renderer a shape that came back got a new
// node at its old address and the next frame crashed. Afterwards each
// control must look like a fresh one made with the same properties.
Item {
    id: root
    width: 600
    height: 300

    Component {
        id: groupBoxComponent
        TvGroupBox { width: 240; height: 120; color: "#e0f0ff" }
    }

    Component {
        id: sliderComponent
        TvCircularSlider { width: 160; height: 160; value: 0.3 }
    }

    TestCase {
        name: "ShapeReentry"
        when: windowShown

        function test_leavesAndComesBack_data() {
            return [
                { tag: "group box with title", component: groupBoxComponent,
                  props: { title: "Flue gas" }, change: {} },
                { tag: "group box without title", component: groupBoxComponent,
                  props: {}, change: {} },
                { tag: "group box, title set while away", component: groupBoxComponent,
                  props: {}, change: { title: "Pressure" } },
                { tag: "group box, size changed while away", component: groupBoxComponent,
                  props: { title: "Flue gas" }, change: { width: 200, height: 90 } },
                { tag: "circular slider", component: sliderComponent,
                  props: {}, change: {} },
                { tag: "circular slider, value changed while away", component: sliderComponent,
                  props: {}, change: { value: 0.8 } }
            ]
        }

        function test_leavesAndComesBack(data) {
            const control = createTemporaryObject(data.component, root, data.props)
            verify(control)
            waitForRendering(root)

            // Several times: each return gets a node from the allocator again.
            for (let round = 0; round < 3; ++round) {
                control.parent = null
                for (const name in data.change)
                    control[name] = data.change[name]
                control.parent = root
                waitForRendering(root)
            }

            const shown = grabImage(control)
            control.destroy()
            const fresh = createTemporaryObject(data.component, root,
                                                Object.assign({}, data.props, data.change))
            verify(fresh)
            waitForRendering(root)
            verify(shown.equals(grabImage(fresh)), "drawn as a fresh control after coming back")
        }
    }
}
