//! SNMPv2c: the community-based message of RFC 1157 around the PDUs of RFC 3416, with the
//! APPLICATION-tagged types of SNMPv2-SMI (RFC 2578) as variable values.
#![allow(dead_code)]

use quarn::asn1::{Null, ObjectIdentifier, OctetStringRef};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `Message ::= SEQUENCE { version INTEGER { version-2c(1) }, community OCTET STRING, data PDUs }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Message<'a> {
    pub version: u8,
    pub community: OctetStringRef<'a>,
    pub data: Pdus<'a>,
}

/// `PDUs ::= CHOICE { get-request GetRequest-PDU, ... }`, where `GetRequest-PDU ::= [0] IMPLICIT
/// PDU` and so on: one SEQUENCE under a tag per operation. `GetBulkRequest-PDU` carries its tag on
/// its own type.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Pdus<'a> {
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    GetRequest(Pdu<'a>),
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    GetNextRequest(Pdu<'a>),
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT")]
    Response(Pdu<'a>),
    #[asn1(context_specific = "3", tag_mode = "IMPLICIT")]
    SetRequest(Pdu<'a>),
    GetBulkRequest(BulkPdu<'a>),
    #[asn1(context_specific = "6", tag_mode = "IMPLICIT")]
    InformRequest(Pdu<'a>),
    #[asn1(context_specific = "7", tag_mode = "IMPLICIT")]
    SnmpV2Trap(Pdu<'a>),
    #[asn1(context_specific = "8", tag_mode = "IMPLICIT")]
    Report(Pdu<'a>),
}

/// `PDU ::= SEQUENCE { request-id INTEGER, error-status INTEGER { ... }, error-index INTEGER,
/// variable-bindings VarBindList }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Pdu<'a> {
    pub request_id: i32,
    pub error_status: ErrorStatus,
    pub error_index: u32,
    pub variable_bindings: Vec<VarBind<'a>>,
}

/// `GetBulkRequest-PDU ::= [5] IMPLICIT BulkPDU`, `BulkPDU ::= SEQUENCE { request-id INTEGER,
/// non-repeaters INTEGER, max-repetitions INTEGER, variable-bindings VarBindList }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "5", tag_mode = "IMPLICIT")]
pub struct BulkPdu<'a> {
    pub request_id: i32,
    pub non_repeaters: u32,
    pub max_repetitions: u32,
    pub variable_bindings: Vec<VarBind<'a>>,
}

/// `error-status`, an INTEGER with named values.
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u8)]
pub enum ErrorStatus {
    NoError = 0,
    TooBig = 1,
    NoSuchName = 2,
    BadValue = 3,
    ReadOnly = 4,
    GenErr = 5,
    NoAccess = 6,
    WrongType = 7,
    WrongLength = 8,
    WrongEncoding = 9,
    WrongValue = 10,
    NoCreation = 11,
    InconsistentValue = 12,
    ResourceUnavailable = 13,
    CommitFailed = 14,
    UndoFailed = 15,
    AuthorizationError = 16,
    NotWritable = 17,
    InconsistentName = 18,
}

/// `VarBind ::= SEQUENCE { name ObjectName, CHOICE { value ObjectSyntax, unSpecified NULL,
/// noSuchObject [0] IMPLICIT NULL, noSuchInstance [1] IMPLICIT NULL, endOfMibView [2] IMPLICIT NULL } }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct VarBind<'a> {
    pub name: ObjectIdentifier,
    pub value: Value<'a>,
}

/// The value of a binding: `ObjectSyntax` (the simple and the application-wide types), laid out
/// flat beside the exceptions, which the encoding does not tell apart from nested CHOICEs.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Value<'a> {
    Integer(i32),
    String(OctetStringRef<'a>),
    ObjectId(ObjectIdentifier),
    /// `IpAddress ::= [APPLICATION 0] IMPLICIT OCTET STRING (SIZE (4))`
    #[asn1(application = "0", tag_mode = "IMPLICIT")]
    IpAddress(OctetStringRef<'a>),
    /// `Counter32 ::= [APPLICATION 1] IMPLICIT INTEGER (0..4294967295)`
    #[asn1(application = "1", tag_mode = "IMPLICIT")]
    Counter32(u32),
    /// `Unsigned32 ::= [APPLICATION 2] IMPLICIT INTEGER (0..4294967295)`, also `Gauge32`.
    #[asn1(application = "2", tag_mode = "IMPLICIT")]
    Unsigned32(u32),
    /// `TimeTicks ::= [APPLICATION 3] IMPLICIT INTEGER (0..4294967295)`, hundredths of a second.
    #[asn1(application = "3", tag_mode = "IMPLICIT")]
    TimeTicks(u32),
    /// `Opaque ::= [APPLICATION 4] IMPLICIT OCTET STRING`
    #[asn1(application = "4", tag_mode = "IMPLICIT")]
    Opaque(OctetStringRef<'a>),
    /// `Counter64 ::= [APPLICATION 6] IMPLICIT INTEGER (0..18446744073709551615)`
    #[asn1(application = "6", tag_mode = "IMPLICIT")]
    Counter64(u64),
    Unspecified(Null),
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    NoSuchObject(Null),
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    NoSuchInstance(Null),
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT")]
    EndOfMibView(Null),
}
