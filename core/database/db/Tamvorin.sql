-- The shipped application database: its schema and the single settings row.
-- The build turns this script into the resource ":/core/database/db/Tamvorin.db".
--
-- Text columns are declared TEXT so that SQLite stores what the user typed
-- ("0815" stays "0815"); numeric columns stay INTEGER. Foreign-key clauses
-- document the links only: enforcement is never switched on, nothing cascades.
-- Column order is part of the format; raise dbVersion with every change.

PRAGMA page_size = 4096;
PRAGMA auto_vacuum = NONE;
PRAGMA encoding = 'UTF-8';
PRAGMA journal_mode = DELETE;
PRAGMA user_version = 0;

BEGIN;

CREATE TABLE appSettings (
    dbVersion INTEGER NOT NULL UNIQUE
);

CREATE TABLE customers (
    customerKey INTEGER PRIMARY KEY NOT NULL,
    customerName TEXT,
    lastName TEXT,
    firstName TEXT,
    street TEXT,
    streetNo TEXT,
    postCode TEXT,
    city TEXT,
    phone TEXT,
    mobile TEXT,
    fax TEXT,
    eMail TEXT,
    homepage TEXT,
    customerNo TEXT,
    contactNo TEXT,
    imgLogo BLOB
);

CREATE TABLE measlocation (
    measlocKey INTEGER PRIMARY KEY NOT NULL,
    customerKey INTEGER REFERENCES customers (customerKey),
    contactKey INTEGER REFERENCES contacts (contactKey),
    orderKey INTEGER REFERENCES orders (orderKey),
    locationObject TEXT,
    measType TEXT,
    building TEXT,
    floor TEXT,
    room TEXT,
    apartment TEXT,
    measComment1 TEXT,
    measComment2 TEXT,
    measComment3 TEXT,
    image1 BLOB,
    image2 BLOB,
    image3 BLOB
);

CREATE TABLE contacts (
    contactKey INTEGER PRIMARY KEY NOT NULL,
    measlocKey INTEGER REFERENCES measlocation,
    customerKey INTEGER REFERENCES customers (customerKey),
    inspectionKey INTEGER REFERENCES inspection (inspectionKey),
    orderKey INTEGER REFERENCES orders (orderKey),
    contactName TEXT,
    lastName TEXT,
    firstName TEXT,
    street TEXT,
    streetNo TEXT,
    postCode TEXT,
    city TEXT,
    phone TEXT,
    eMail TEXT,
    contactNo TEXT
);

CREATE TABLE inspection (
    inspectionKey INTEGER NOT NULL PRIMARY KEY,
    measlocKey INTEGER REFERENCES measlocation (measlocKey),
    customerKey INTEGER REFERENCES customers (customerKey),
    contactKey INTEGER REFERENCES contacts (contactKey),
    inspectionType TEXT,
    inspectionDate TEXT,
    objectSerial1 TEXT,
    objectSerial2 TEXT,
    objectSerial3 TEXT,
    objectType TEXT,
    objectDescr TEXT,
    inspectionValues BLOB,
    objectValues BLOB
);

CREATE TABLE measurements (
    measKey INTEGER PRIMARY KEY NOT NULL,
    measlocKey INTEGER REFERENCES measlocation,
    customerKey INTEGER REFERENCES customers (customerKey),
    orderKey INTEGER REFERENCES orders (orderKey),
    inspectionKey INTEGER REFERENCES inspection (inspectionKey),
    measType TEXT,
    measDate TEXT,
    measComment TEXT,
    measResult TEXT,
    measDATA1 BLOB,
    measLoggerData BLOB,
    measGraphImg1 BLOB,
    measGraphImg2 BLOB,
    measGraphImg3 BLOB,
    inspectionImage BLOB
);

CREATE TABLE orders (
    orderKey INTEGER PRIMARY KEY NOT NULL,
    customerKey INTEGER REFERENCES customers (customerKey),
    locationKey INTEGER REFERENCES contacts (contactKey),
    orderId TEXT,
    result TEXT,
    description TEXT,
    date TEXT,
    selectedRooms BLOB,
    selectedInspections BLOB
);

INSERT INTO appSettings (dbVersion) VALUES (6);

COMMIT;
