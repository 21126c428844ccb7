#pragma once

// QCustomPlot's header includes the umbrella header of Qt Print Support,
// which brings every header of Qt Widgets, Qt Gui and Qt Core with it: about
// 20 CPU-seconds for each file that includes it, against about 5 without.
// The plot's header needs none of the printing classes (QWidget it includes
// by itself), so the umbrella is skipped here and stays usable afterwards.
#ifndef QT_QTPRINTSUPPORT_MODULE_H
#define QT_QTPRINTSUPPORT_MODULE_H
#define TAMVORIN_SKIPPED_PRINTSUPPORT_UMBRELLA
#endif
#include <qcustomplot.h>
#ifdef TAMVORIN_SKIPPED_PRINTSUPPORT_UMBRELLA
#undef QT_QTPRINTSUPPORT_MODULE_H
#undef TAMVORIN_SKIPPED_PRINTSUPPORT_UMBRELLA
#endif
