import TamvorinTypes 1.0

// A customer record for the pages: a contact with nothing added.
ContactType { }
