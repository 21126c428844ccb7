import QtQuick

// Behaviour that fades an item out, applies the change of the property it is
// attached to and fades the item back in (TvFadeBehavior on color).
Behavior {
    id: behavior

    // The object whose fade property is animated; by default the owner of the
    // property the behaviour is attached to.
    property QtObject fadeTarget: targetProperty.object
    property string fadeProperty: "scale"
    // Duration of each half of the fade, in milliseconds.
    property int fadeDuration: 150
    // Value of the fade property before the change is applied.
    property real fadeValue: 0
    // "Linear", or an easing family that exists with the prefixes In and Out.
    property string easingType: "Quad"

    property alias exitAnimation: exit
    property alias enterAnimation: enter

    SequentialAnimation {
        NumberAnimation {
            id: exit
            target: behavior.fadeTarget
            property: behavior.fadeProperty
            duration: behavior.fadeDuration
            to: behavior.fadeValue
            easing.type: behavior.easingType === "Linear" ? Easing.Linear : Easing["In" + behavior.easingType]
        }
        // Applies the new value of the attached property.
        PropertyAction { }
        NumberAnimation {
            id: enter
            target: behavior.fadeTarget
            property: behavior.fadeProperty
            duration: behavior.fadeDuration
            // Read when the change begins: the value the fade returns to.
            to: target ? target[property] : 0
            easing.type: behavior.easingType === "Linear" ? Easing.Linear : Easing["Out" + behavior.easingType]
        }
    }
}
