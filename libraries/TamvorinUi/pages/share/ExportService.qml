pragma Singleton
import QtQuick
import TamvorinTypes 1.0

// The exports of the applets: holds the export settings and, for exports
// without a share page (project management), the data containers; prepares
// the report data through the data interfaces and calls the applet
// controller's shareMeasurement. Results: exportFinished(success, message)
// with the controller's error text for an error and a warning alike.
QtObject {
    id: service

    property bool exportInProgress: false
    property string currentExportFormat: "PDF"
    property bool useExtendedPdf: false
    property string reportTitle: ""
    property string pdfName: qsTranslate("TamvorinUi::ExportService", "report")
    property bool useStandardReportTitle: true
    property string customerSignatureFileName: ""
    property var sharePage: null
    property var currentApplet: null
    property var appletController: null
    property bool projectManagementEnabled: false
    property var serviceCompanyData: ({ values: {}, logo: "" })
    property var customerData: ({ values: _blanks(11), signature: "" })
    property var locationData: ({ location: _blanks(8), contact: _blanks(6), image: "" })
    property var measurementData: _emptyMeasurement()
    property int savedOrderIndex: -1
    property int savedOrderKey: -1
    property int savedCustomerKey: -1
    property bool signatureDialogWasShown: false

    // The characters a file name may not hold.
    readonly property var forbiddenFileNameCharacters: ["/", "\\", ":", "*", "?", "\"", "<", ">", "|"]

    signal exportStarted(string formatName)
    signal exportFinished(bool success, string message)
    signal exportProgress(int progress, int total)
    signal requestDataPrepare()
    signal projectExportSucceeded()

    function _blanks(count) {
        const list = []
        for (let i = 0; i < count; ++i)
            list.push("")
        return list
    }

    function _emptyMeasurement() {
        return { values: _blanks(5), result: "", resultSymbol: "", resultStatus: "", resultIndex: -1,
                 date: "", comment: "", type: "generic", images: [], graphPaths: [], graphTitles: [],
                 customerSignatureRequested: false }
    }

    // The data interfaces: context properties of the program's engine (none in some hosts).
    function _interface(name) {
        switch (name) {
        case "ApplicationController":
            return typeof ApplicationController !== "undefined" ? ApplicationController : null
        case "customerInterface":
            return typeof customerInterface !== "undefined" ? customerInterface : null
        case "locationInterface":
            return typeof locationInterface !== "undefined" ? locationInterface : null
        case "serviceInterface":
            return typeof serviceInterface !== "undefined" ? serviceInterface : null
        case "measurementInterface":
            return typeof measurementInterface !== "undefined" ? measurementInterface : null
        case "projectInterface":
            return typeof projectInterface !== "undefined" ? projectInterface : null
        }
        return null
    }

    // The window's message dialog, reached through the share page in use.
    function _message(title, text) {
        if (sharePage && typeof sharePage.showPageMessage === "function")
            sharePage.showPageMessage(title, text)
        else
            console.warn(title + ": " + text)
    }

    function _dbControlsVisible() {
        const app = _interface("ApplicationController")
        return !!app && app.areDbControlsVisible() === true
    }

    function _currentCustomerKey() {
        const projects = _interface("projectInterface")
        const customer = projects && projects.currentCustomer ? projects.currentCustomer : null
        return customer && customer.customerKey !== undefined ? customer.customerKey : 0
    }

    function initialize(page, applet) {
        sharePage = page ? page : null
        currentApplet = applet ? applet : null
        if (applet) {
            appletController = applet.appletController ? applet.appletController : null
            projectManagementEnabled = applet.projectManagementEnabled === true
        } else {
            console.log("ExportService: No valid applet provided")
        }
        if (page) {
            reportTitle = page.reportTitle ? page.reportTitle : ""
            pdfName = page.pdfName ? page.pdfName : "report"
            useStandardReportTitle = page.useStandardReportTitle === true
            useExtendedPdf = page.useExtendedPdf === true
            const input = page.measurementInput
            if (input) {
                const data = Object.assign({}, measurementData)
                data.type = input.measurementType ? input.measurementType : "generic"
                data.result = input.measurementResult !== undefined ? input.measurementResult : ""
                data.resultSymbol = input.measurementSymbolFileName !== undefined ? input.measurementSymbolFileName : ""
                data.customerSignatureRequested = input.customerSignatureRequested === true
                measurementData = data
            }
        }
        return true
    }

    function shareMeasurement(format, options) {
        const o = options ? options : {}
        return exportMeasurement(format,
                                 o.reportTitle !== undefined ? o.reportTitle : reportTitle,
                                 o.pdfName !== undefined ? o.pdfName : pdfName,
                                 o.useStandardReportTitle !== undefined ? o.useStandardReportTitle : useStandardReportTitle,
                                 o.signatureFileName !== undefined ? o.signatureFileName : customerSignatureFileName,
                                 o.useExtendedPdf !== undefined ? o.useExtendedPdf : useExtendedPdf)
    }

    function isPdf(format) {
        return String(format).toLowerCase() === "pdf"
    }

    function exportMeasurement(format, title, name, standardTitle, signatureFileName, extendedPdf) {
        format = format ? String(format) : "PDF"
        title = title ? title : (reportTitle ? reportTitle : "")
        name = name ? name : (pdfName ? pdfName : "report")
        signatureFileName = signatureFileName ? signatureFileName : (customerSignatureFileName ? customerSignatureFileName : "")
        standardTitle = standardTitle === undefined ? useStandardReportTitle : !!standardTitle
        extendedPdf = extendedPdf === undefined ? useExtendedPdf : !!extendedPdf

        let result = false
        try {
            if (sharePage && sharePage.measurementInput) {
                const requested = sharePage.measurementInput.customerSignatureRequested === true
                measurementData.customerSignatureRequested = requested
                if (appletController)
                    appletController.isCustomerSignatureRequested = requested
            }
            exportInProgress = true
            exportStarted(format)
            if (isPdf(format) && !createMeasurementPdfData())
                throw new Error(qsTranslate("TamvorinUi::ExportService", "Failed to prepare measurement data"))
            if (!appletController)
                throw new Error(qsTranslate("TamvorinUi::ExportService", "AppletController not available"))
            // The text before a CSV export's content: nothing. (The signature
            // belongs to the report, not in front of the measured values.)
            const code = appletController.shareMeasurement(format, title, name, standardTitle, "", extendedPdf)
            result = handleExportResult(code)
        } catch (error) {
            const message = error && error.message ? error.message : String(error)
            console.warn("Export error:", message)
            exportFinished(false, message)
            result = false
        }
        exportInProgress = false
        return result
    }

    function handleExportResult(resultCode) {
        const text = appletController && appletController.exportErrorText ? appletController.exportErrorText : ""
        // 1 and 3: the export failed (3: the file could not be written); 2: a warning.
        if (resultCode === 1 || resultCode === 3) {
            exportFinished(false, text.length > 0 ? text : (appletController ? "" : qsTranslate("TamvorinUi::ExportService", "Unknown error")))
            return false
        }
        if (resultCode === 2) {
            exportFinished(true, text.length > 0 ? text : qsTranslate("TamvorinUi::ExportService", "Warning"))
        } else {
            exportFinished(true, "")
        }
        if (projectManagementEnabled)
            projectExportSucceeded()
        return true
    }

    function createMeasurementPdfData() {
        requestDataPrepare()
        const customers = _interface("customerInterface")
        if (sharePage) {
            if (sharePage.serviceInput && sharePage.serviceInput.setServiceCompany) {
                sharePage.serviceInput.setServiceCompany()
                sharePage.serviceInput.serviceChanged = false
            }
            if (!projectManagementEnabled && _currentCustomerKey() === 0)
                prepareSinglePdfData()
            else if (customers)
                customers.updateCustomerInReport(customers.getValuesFromCurrentCustomer(), "", customerSignatureFileName)
            if (sharePage.measurementInput && sharePage.measurementInput.setMeasurementPageValues)
                sharePage.measurementInput.setMeasurementPageValues()
            return true
        }
        updateServiceCompanyInReport()
        if (currentApplet && !projectManagementEnabled && _currentCustomerKey() === 0) {
            updateCustomerInReport()
            updateLocationInReport()
        } else if (customers) {
            customers.updateCustomerInReport(customers.getValuesFromCurrentCustomer(), "", customerSignatureFileName)
        }
        updateMeasurementInReport()
        return true
    }

    function prepareSinglePdfData() {
        if (!sharePage) {
            updateCustomerInReport()
            updateLocationInReport()
            return
        }
        const customers = _interface("customerInterface")
        const locations = _interface("locationInterface")
        const customerSection = sharePage.customerInput
        if (customerSection && customers) {
            customerSection.fillCustomerValues()
            customers.updateCustomerInReport(customerSection.customerValues, "", customerSignatureFileName)
            if (!_dbControlsVisible())
                customers.updateCurrentCustomerValues(customerSection.customerValues)
        }
        const locationSection = sharePage.locationInput
        if (locationSection && locations) {
            locationSection.fillLocationValues()
            const values = locationSection.measLocationValues
            if (values && values.length >= 2)
                locations.updateLocationInReport(values[0], values[1])
        }
    }

    function createContactTypeFromData(data) {
        try {
            const contact = Qt.createQmlObject("import TamvorinTypes 1.0; ContactType { }", service)
            const keys = ["contactName", "lastName", "firstName", "street", "streetNo", "postCode", "city", "phone",
                          "fax", "eMail", "homepage"]
            for (const key of keys) {
                const value = data && data[key] !== undefined && data[key] !== null ? String(data[key]) : ""
                contact[key] = value.length > 0 ? value : " "
            }
            return contact
        } catch (error) {
            console.warn("ExportService: contact record not made:", error)
            return null
        }
    }

    function updateServiceCompanyInReport() {
        const services = _interface("serviceInterface")
        if (!services)
            return
        const contact = createContactTypeFromData(services.getServiceContact())
        if (contact)
            services.onServiceEntered(contact)
        const logo = services.getServiceCompanyLogo()
        if (logo && String(logo).length > 0)
            services.setServiceCompanyLogo(logo)
    }

    function updateCustomerInReport() {
        const customers = _interface("customerInterface")
        if (customers)
            customers.updateCustomerInReport(customerData.values, "", customerData.signature)
    }

    function updateLocationInReport() {
        const locations = _interface("locationInterface")
        if (locations)
            locations.updateLocationInReport(locationData.location, locationData.contact)
    }

    function updateMeasurementInReport() {
        const measurements = _interface("measurementInterface")
        const data = measurementData
        let colour = ""
        if (data.resultIndex === 0)
            colour = "green"
        else if (data.resultIndex === 1)
            colour = "red"
        else if (data.resultStatus === "pass")
            colour = "green"
        else if (data.resultStatus === "fail")
            colour = "red"
        const values = [data.type ? data.type : "generic",
                        data.date ? data.date : new Date().toLocaleString(Qt.locale(), Locale.ShortFormat),
                        data.comment, data.result, colour]
        if (measurements)
            measurements.setMeasurementData(values, [data.graphTitles, data.graphPaths], data.images, data.resultSymbol)
        if (appletController)
            appletController.isCustomerSignatureRequested = data.customerSignatureRequested === true
    }

    function clearSharePage(removeAll) {
        if (!sharePage)
            return
        sharePage.clearSharePage(removeAll)
    }

    function clearSingleSharePage() {
        if (!sharePage)
            return
        sharePage.clearSingleSharePage()
    }

    function clearCustomer() {
        const customers = _interface("customerInterface")
        let values = _blanks(11)
        if (sharePage && sharePage.customerInput) {
            sharePage.customerInput.deselectCustomer()
            values = sharePage.customerInput.customerValues
        } else {
            customerData = { values: values, signature: customerData.signature }
        }
        if (!customers)
            return
        if (!_dbControlsVisible())
            customers.updateCurrentCustomerValues(values)
        customers.updateCustomerInReport(values, "", "")
    }

    function clearLocation() {
        const locations = _interface("locationInterface")
        let values = [_blanks(8), _blanks(6)]
        if (sharePage && sharePage.locationInput) {
            sharePage.locationInput.deselectLocation()
            values = sharePage.locationInput.measLocationValues
        } else {
            locationData = { location: values[0], contact: values[1], image: locationData.image }
        }
        if (!locations)
            return
        if (!_dbControlsVisible())
            locations.updateCurrentLocationValues(values[0], values[1])
        locations.updateLocationInReport(values[0], values[1])
    }

    function setServiceCompanyData(data) {
        if (!data || typeof data !== "object" || Array.isArray(data)) {
            console.warn("Invalid service company data object")
            return false
        }
        const copy = Object.assign({}, serviceCompanyData)
        for (const key in data) {
            if (copy.hasOwnProperty(key))
                copy[key] = data[key] === undefined || data[key] === null ? "" : data[key]
        }
        serviceCompanyData = copy
        return true
    }

    function setCustomerData(data) {
        if (Array.isArray(data))
            return setCustomerValues(data)
        if (!data || typeof data !== "object")
            return false
        if (data.values !== undefined)
            setCustomerValues(data.values)
        if (data.signature !== undefined)
            setCustomerSignature(data.signature)
        return true
    }

    function setCustomerValues(values) {
        if (!Array.isArray(values)) {
            console.warn("Customer values must be an array")
            return false
        }
        const list = values.slice(0, 11).map(value => value === undefined || value === null ? "" : value)
        while (list.length < 11)
            list.push("")
        customerData = { values: list, signature: customerData.signature }
        return true
    }

    function setCustomerSignature(path) {
        customerData = { values: customerData.values, signature: path ? String(path) : "" }
        customerSignatureFileName = path ? String(path) : ""
    }

    function setLocationData(data) {
        if (Array.isArray(data)) {
            if (data.length >= 2)
                locationData = { location: data[0], contact: data[1], image: locationData.image }
            return
        }
        if (!data || typeof data !== "object")
            return
        locationData = { location: data.location !== undefined ? data.location : locationData.location,
                         contact: data.contact !== undefined ? data.contact : locationData.contact,
                         image: data.image !== undefined ? data.image : locationData.image }
    }

    function setLocationValues(location, contact) {
        locationData = { location: Array.isArray(location) ? location : locationData.location,
                         contact: Array.isArray(contact) ? contact : locationData.contact,
                         image: locationData.image }
    }

    function setLocationImage(path) {
        locationData = { location: locationData.location, contact: locationData.contact, image: path ? String(path) : "" }
    }

    function _setMeasurement(changes) {
        measurementData = Object.assign({}, measurementData, changes)
    }

    function setMeasurementData(data) {
        if (!data || typeof data !== "object")
            return
        const changes = {}
        for (const key in data) {
            if (measurementData.hasOwnProperty(key))
                changes[key] = data[key]
        }
        if (data.resultStatus === "pass" || data.resultStatus === "fail")
            changes.resultIndex = data.resultStatus === "pass" ? 0 : 1
        if (data.resultIndex !== undefined)
            changes.resultStatus = data.resultIndex === 0 ? "pass" : data.resultIndex === 1 ? "fail" : ""
        _setMeasurement(changes)
    }

    function setMeasurementResult(result, symbol, status) {
        const changes = { result: result !== undefined && result !== null ? String(result) : "" }
        if (symbol !== undefined)
            changes.resultSymbol = symbol
        if (status !== undefined) {
            changes.resultStatus = status
            changes.resultIndex = status === "pass" ? 0 : status === "fail" ? 1 : -1
        }
        _setMeasurement(changes)
    }

    function setMeasurementResultStatus(status) {
        if (status === "pass" || status === "fail")
            _setMeasurement({ resultStatus: status, resultIndex: status === "pass" ? 0 : 1 })
        else
            _setMeasurement({ resultStatus: "", resultIndex: -1 })
    }

    function setMeasurementComment(comment) {
        _setMeasurement({ comment: comment ? String(comment) : "" })
    }

    function setMeasurementDate(date) {
        _setMeasurement({ date: date ? String(date) : "" })
    }

    function setMeasurementType(type) {
        _setMeasurement({ type: type ? String(type) : "generic" })
    }

    function addMeasurementImage(path) {
        if (!path)
            return
        _setMeasurement({ images: measurementData.images.concat([String(path)]) })
    }

    function clearMeasurementImages() {
        _setMeasurement({ images: [] })
    }

    function addMeasurementGraph(graphPath, title, index) {
        if (typeof graphPath !== "string" || graphPath.length === 0) {
            console.warn("Invalid graph path")
            return 0
        }
        const titles = measurementData.graphTitles.slice()
        const paths = measurementData.graphPaths.slice()
        if (title === undefined || title === null || title === "")
            title = qsTranslate("TamvorinUi::ExportService", "Graph %1").arg(titles.length + 1)
        const existing = titles.indexOf(title)
        if (existing >= 0) {
            paths[existing] = graphPath
        } else if (typeof index === "number" && index >= 0 && index < titles.length) {
            titles.splice(index, 0, title)
            paths.splice(index, 0, graphPath)
        } else {
            titles.push(title)
            paths.push(graphPath)
        }
        _setMeasurement({ graphTitles: titles, graphPaths: paths })
        return titles.length
    }

    function removeMeasurementGraph(title) {
        if (title === "all") {
            _setMeasurement({ graphTitles: [], graphPaths: [] })
            return 0
        }
        const titles = measurementData.graphTitles.slice()
        const paths = measurementData.graphPaths.slice()
        const position = titles.indexOf(title)
        if (position >= 0) {
            titles.splice(position, 1)
            paths.splice(position, 1)
            _setMeasurement({ graphTitles: titles, graphPaths: paths })
        }
        return titles.length
    }

    function clearMeasurementGraphs() {
        removeMeasurementGraph("all")
    }

    function setCustomerSignatureRequested(requested) {
        _setMeasurement({ customerSignatureRequested: requested === true })
        if (appletController)
            appletController.isCustomerSignatureRequested = requested === true
    }

    function preparePMeasurementData(callback) {
        if (typeof callback === "function")
            callback()
    }

    function _replaceForbidden(text) {
        let result = String(text)
        for (const character of forbiddenFileNameCharacters)
            result = result.split(character).join("_")
        return result
    }

    function getPMReportTitle(appletItem) {
        const projects = _interface("projectInterface")
        const customer = projects ? projects.currentCustomer : null
        const order = projects ? projects.currentOrder : null
        const name = customer && customer.contactName ? String(customer.contactName) : ""
        const orderId = order && order.orderId ? String(order.orderId) : ""
        if (name.length > 0)
            return orderId.length > 0 ? name + " - " + orderId : name
        if (appletItem && appletItem.title)
            return appletItem.title
        return qsTranslate("TamvorinUi::ProjectManagement", "Order Report")
    }

    function getPMPdfName() {
        const projects = _interface("projectInterface")
        const customer = projects ? projects.currentCustomer : null
        const order = projects ? projects.currentOrder : null
        let name = customer && customer.contactName ? String(customer.contactName) : "order_report"
        if (order && order.orderId)
            name += "_" + String(order.orderId)
        return _replaceForbidden(name)
    }

    function exportProjectData(format, appletItem) {
        const projects = _interface("projectInterface")
        const order = projects ? projects.currentOrder : null
        const customer = projects ? projects.currentCustomer : null
        savedOrderIndex = projects && projects.filteredOrders ? projects.filteredOrders.currentIndex : -1
        savedOrderKey = order && order.orderKey !== undefined ? order.orderKey : -1
        savedCustomerKey = customer && customer.customerKey !== undefined ? customer.customerKey : -1
        const show = function(text) {
            if (appletItem)
                _message(qsTranslate("TamvorinUi::ProjectManagement", "Error"), text)
        }
        if (!order || !(order.orderKey > 0)) {
            show(qsTranslate("TamvorinUi::ProjectManagement", "No order selected"))
            return false
        }
        const measurements = projects.measurements
        if (!measurements || (measurements.count !== undefined ? measurements.count : measurements.rowCount()) === 0) {
            show(qsTranslate("TamvorinUi::ProjectManagement", "No measurements available for export"))
            return false
        }
        try {
            // exportMeasurement announces the start (once per export).
            exportInProgress = true
            reportTitle = getPMReportTitle(appletItem)
            pdfName = getPMPdfName()
            useStandardReportTitle = true
            useExtendedPdf = true
            shareMeasurement(format)
            return true
        } catch (error) {
            const message = error && error.message ? error.message : String(error)
            console.warn("Export error:", message)
            exportInProgress = false
            exportFinished(false, qsTranslate("TamvorinUi::ExportService", "Export failed: ") + message)
            return false
        }
    }

    function validateFileName(fileName) {
        const text = String(fileName)
        for (const character of forbiddenFileNameCharacters) {
            if (text.indexOf(character) >= 0)
                return false
        }
        return true
    }

    function sanitizeFileName(fileName) {
        if (fileName === undefined || fileName === null || String(fileName).length === 0)
            return "report"
        return _replaceForbidden(fileName)
    }
}
