import TamvorinTypes 1.0

// The record of the service company (the own firm): an empty contact record
// under a name of its own, so that forms and hosts say what they hold.
ContactType {
}
