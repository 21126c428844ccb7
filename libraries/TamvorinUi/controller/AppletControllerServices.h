#pragma once

namespace Tamvorin {
class DataProvider;
class InspectionType;
class MeasLocationType;
} // namespace Tamvorin

namespace TamvorinUi {

// The application-wide measurement data controller of the project data: it
// is handed the data provider of the applet the user sees (null when that
// applet is hidden).
class MeasurementDataControllerInterface
{
public:
    virtual ~MeasurementDataControllerInterface() = default;
    virtual void setDataProvider(Tamvorin::DataProvider *dataProvider) = 0;
    virtual Tamvorin::DataProvider *dataProvider() const = 0;
};

// The project selection of the project management: the current room and
// inspection (null before the first selection).
class ProjectSelectionInterface
{
public:
    virtual ~ProjectSelectionInterface() = default;
    virtual Tamvorin::MeasLocationType *currentRoom() const = 0;
    virtual Tamvorin::InspectionType *currentInspection() const = 0;
};

// Where applet controllers find those two application-wide objects. The
// application sets them at start-up, before any applet exists; they are not
// owned and must outlive every applet controller. Unset, a controller skips
// the hand-over and shows no project texts.
class AppletControllerServices
{
public:
    static void setMeasurementDataController(MeasurementDataControllerInterface *controller);
    static MeasurementDataControllerInterface *measurementDataController();
    static void setProjectSelection(ProjectSelectionInterface *selection);
    static ProjectSelectionInterface *projectSelection();
};

} // namespace TamvorinUi
