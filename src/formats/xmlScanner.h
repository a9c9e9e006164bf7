// xmlScanner: reads the bytes of an XML 1.0 document piece by piece (text, tags, comments, processing
// instructions, CDATA sections, the document type) for what the document model under xmlBinding lets
// pass: it finds the first place where a document is not well-formed, and it writes CR in element text
// as a character reference so that it reads back as CR. QtCore only.
#pragma once

#include <QByteArray>
#include <QString>

// Where a document stops being well-formed XML, and why.
struct XMLFault {
    qsizetype offset = -1; // of the byte in the UTF-8 document; -1 when there is no fault
    QString why;
};

// The UTF-8 bytes of a document: a UTF-16 or UTF-32 byte-order mark or a declared Latin-1 encoding
// decides, other bytes are taken as they are. A UTF-16 or UTF-32 text that cannot be decoded is a fault
// where its first undecodable character stands (shown as U+FFFD in what follows it).
QByteArray utf8Document(const QByteArray& bytes, XMLFault& fault);

// The first fault of a UTF-8 document: bytes that are not UTF-8, characters XML cannot hold (raw or as
// a reference), names XML does not allow, an XML declaration or document type declaration out of form,
// entities other than the five predefined ones, "<" in an attribute value, an attribute twice in one
// element, "]]>" in text, "--" in a comment, end tags that close no element, anything but comments and
// processing instructions beside the one document element.
XMLFault findXMLFault(const QByteArray& utf8);

// "line L, column C" of a byte of a UTF-8 document, columns counting characters, both from 1.
QString positionOf(const QByteArray& utf8, qsizetype offset);

// A well-formed document with every CR in element text written as "&#13;" (a raw CR reads as LF).
QByteArray withCarriageReturnsAsReferences(const QByteArray& xml);
