#pragma once

#include "TightnessAppletController.h"

namespace TamvorinUi {

// Controller of the load test: run exactly like the tightness test, with its
// settings in a group of its own and without stabilization unless chosen.
//
// The tightness part is built first, under the tightness test's name: it
// reads (and writes back) the tightness test's group. Then the controller
// takes its own name and restores its settings from its own group, where all
// later changes go.
class LoadTestAppletController : public TightnessAppletController
{
    Q_OBJECT
public:
    explicit LoadTestAppletController(QObject *parent = nullptr);
    ~LoadTestAppletController() override;
};

} // namespace TamvorinUi
