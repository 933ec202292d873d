//! SNMP: the community-based message of RFC 1157 (SNMPv1, and SNMPv2c, which keeps it) around the
//! PDUs of both versions (RFC 1157's `Trap-PDU`, RFC 3416's `PDUs`), the APPLICATION-tagged types
//! of SNMPv2-SMI (RFC 2578) as variable values, and SNMPv3's message (RFC 3412) with the
//! user-based security model's parameters (RFC 3414). The types follow the modules' order.
#![allow(dead_code)]

use quarn::asn1::{Null, ObjectIdentifier, OctetStringRef};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `Message ::= SEQUENCE { version INTEGER { version-1(0) }, community OCTET STRING, data ANY }`
/// of RFC 1157, which SNMPv2c (RFC 1901) keeps with `version-2c(1)` and the PDUs of RFC 3416.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Message<'a> {
    pub version: u8,
    pub community: OctetStringRef<'a>,
    pub data: Pdus<'a>,
}

/// `PDUs ::= CHOICE { get-request GetRequest-PDU, ... }`, where `GetRequest-PDU ::= [0] IMPLICIT
/// PDU` and so on: one SEQUENCE under a tag per operation. `GetBulkRequest-PDU` and `Trap-PDU`
/// carry their tags on their own types. The PDUs of both versions are one CHOICE, as their tags
/// differ: SNMPv1's `Trap-PDU` took `[4]`, which RFC 3416 leaves unused, and `GetResponse-PDU` is
/// RFC 3416's `Response-PDU`.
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
    Trap(TrapPdu<'a>),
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
    pub variable_bindings: VarBindList<'a>,
}

/// `Trap-PDU ::= [4] IMPLICIT SEQUENCE { enterprise OBJECT IDENTIFIER, agent-addr NetworkAddress,
/// generic-trap INTEGER { ... }, specific-trap INTEGER, time-stamp TimeTicks,
/// variable-bindings VarBindList }` of RFC 1157.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "4", tag_mode = "IMPLICIT")]
pub struct TrapPdu<'a> {
    pub enterprise: ObjectIdentifier,
    pub agent_addr: NetworkAddress<'a>,
    pub generic_trap: GenericTrap,
    pub specific_trap: i32,
    #[asn1(application = "3", tag_mode = "IMPLICIT")]
    pub time_stamp: TimeTicks,
    pub variable_bindings: VarBindList<'a>,
}

/// `NetworkAddress ::= CHOICE { internet IpAddress }` of RFC 1155.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum NetworkAddress<'a> {
    #[asn1(application = "0", tag_mode = "IMPLICIT")]
    Internet(IpAddress<'a>),
}

/// `generic-trap INTEGER { coldStart (0), warmStart (1), linkDown (2), linkUp (3),
/// authenticationFailure (4), egpNeighborLoss (5), enterpriseSpecific (6) }`
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u8)]
pub enum GenericTrap {
    ColdStart = 0,
    WarmStart = 1,
    LinkDown = 2,
    LinkUp = 3,
    AuthenticationFailure = 4,
    EgpNeighborLoss = 5,
    EnterpriseSpecific = 6,
}

/// `GetBulkRequest-PDU ::= [5] IMPLICIT BulkPDU`, `BulkPDU ::= SEQUENCE { request-id INTEGER,
/// non-repeaters INTEGER, max-repetitions INTEGER, variable-bindings VarBindList }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "5", tag_mode = "IMPLICIT")]
pub struct BulkPdu<'a> {
    pub request_id: i32,
    pub non_repeaters: u32,
    pub max_repetitions: u32,
    pub variable_bindings: VarBindList<'a>,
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

/// `ObjectName ::= OBJECT IDENTIFIER`
pub type ObjectName = ObjectIdentifier;

/// `ObjectSyntax ::= CHOICE { simple SimpleSyntax, application-wide ApplicationSyntax }` of
/// SNMPv2-SMI: two untagged CHOICEs, told apart by the tags of their own alternatives.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum ObjectSyntax<'a> {
    Simple(SimpleSyntax<'a>),
    ApplicationWide(ApplicationSyntax<'a>),
}

/// `SimpleSyntax ::= CHOICE { integer-value INTEGER (-2147483648..2147483647),
/// string-value OCTET STRING (SIZE (0..65535)), objectID-value OBJECT IDENTIFIER }`; the
/// alternatives here, as those of `ApplicationSyntax`, leave out the `-value` that all share.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum SimpleSyntax<'a> {
    Integer(i32),
    String(OctetStringRef<'a>),
    ObjectId(ObjectIdentifier),
}

/// `ApplicationSyntax ::= CHOICE { ipAddress-value IpAddress, counter-value Counter32,
/// timeticks-value TimeTicks, arbitrary-value Opaque, big-counter-value Counter64,
/// unsigned-integer-value Unsigned32 }`. Each type's tag is on its alternative, as a tag
/// cannot be written on an alias.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum ApplicationSyntax<'a> {
    #[asn1(application = "0", tag_mode = "IMPLICIT")]
    IpAddress(IpAddress<'a>),
    #[asn1(application = "1", tag_mode = "IMPLICIT")]
    Counter(Counter32),
    #[asn1(application = "3", tag_mode = "IMPLICIT")]
    Timeticks(TimeTicks),
    #[asn1(application = "4", tag_mode = "IMPLICIT")]
    Arbitrary(Opaque<'a>),
    #[asn1(application = "6", tag_mode = "IMPLICIT")]
    BigCounter(Counter64),
    #[asn1(application = "2", tag_mode = "IMPLICIT")]
    UnsignedInteger(Unsigned32),
}

/// `IpAddress ::= [APPLICATION 0] IMPLICIT OCTET STRING (SIZE (4))`
pub type IpAddress<'a> = OctetStringRef<'a>;

/// `Counter32 ::= [APPLICATION 1] IMPLICIT INTEGER (0..4294967295)`
pub type Counter32 = u32;

/// `Gauge32 ::= [APPLICATION 2] IMPLICIT INTEGER (0..4294967295)`, the same type as `Unsigned32`.
pub type Gauge32 = u32;

/// `Unsigned32 ::= [APPLICATION 2] IMPLICIT INTEGER (0..4294967295)`
pub type Unsigned32 = u32;

/// `TimeTicks ::= [APPLICATION 3] IMPLICIT INTEGER (0..4294967295)`, hundredths of a second.
pub type TimeTicks = u32;

/// `Opaque ::= [APPLICATION 4] IMPLICIT OCTET STRING`
pub type Opaque<'a> = OctetStringRef<'a>;

/// `Counter64 ::= [APPLICATION 6] IMPLICIT INTEGER (0..18446744073709551615)`
pub type Counter64 = u64;

/// `VarBind ::= SEQUENCE { name ObjectName, CHOICE { ... } }` of RFC 3416.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct VarBind<'a> {
    pub name: ObjectName,
    pub value: VarBindValue<'a>,
}

/// The unnamed CHOICE of `VarBind`: `value ObjectSyntax, unSpecified NULL,
/// noSuchObject [0] IMPLICIT NULL, noSuchInstance [1] IMPLICIT NULL, endOfMibView [2] IMPLICIT NULL`.
/// SNMPv1 has the value alone, where a request puts NULL as v2's `unSpecified`.
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum VarBindValue<'a> {
    Value(ObjectSyntax<'a>),
    UnSpecified(Null),
    #[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
    NoSuchObject(Null),
    #[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
    NoSuchInstance(Null),
    #[asn1(context_specific = "2", tag_mode = "IMPLICIT")]
    EndOfMibView(Null),
}

/// `VarBindList ::= SEQUENCE (SIZE (0..max-bindings)) OF VarBind`
pub type VarBindList<'a> = Vec<VarBind<'a>>;

/// `SNMPv3Message ::= SEQUENCE { msgVersion INTEGER (0..2147483647), msgGlobalData HeaderData,
/// msgSecurityParameters OCTET STRING, msgData ScopedPduData }` of RFC 3412. With the user-based
/// security model, `msgSecurityParameters` holds the DER of `UsmSecurityParameters`.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct SnmpV3Message<'a> {
    pub msg_version: u8,
    pub msg_global_data: HeaderData<'a>,
    pub msg_security_parameters: OctetStringRef<'a>,
    pub msg_data: ScopedPduData<'a>,
}

/// `HeaderData ::= SEQUENCE { msgID INTEGER (0..2147483647), msgMaxSize INTEGER
/// (484..2147483647), msgFlags OCTET STRING (SIZE(1)), msgSecurityModel INTEGER (1..2147483647) }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct HeaderData<'a> {
    pub msg_id: u32,
    pub msg_max_size: u32,
    /// reportableFlag (4), privFlag (2), authFlag (1).
    pub msg_flags: OctetStringRef<'a>,
    /// 3 for the user-based model.
    pub msg_security_model: u32,
}

/// `ScopedPduData ::= CHOICE { plaintext ScopedPDU, encryptedPDU OCTET STRING }`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum ScopedPduData<'a> {
    Plaintext(ScopedPdu<'a>),
    EncryptedPdu(OctetStringRef<'a>),
}

/// `ScopedPDU ::= SEQUENCE { contextEngineID OCTET STRING, contextName OCTET STRING,
/// data ANY -- e.g., PDUs as defined in [RFC3416] }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ScopedPdu<'a> {
    pub context_engine_id: OctetStringRef<'a>,
    pub context_name: OctetStringRef<'a>,
    pub data: Pdus<'a>,
}

/// `UsmSecurityParameters ::= SEQUENCE { msgAuthoritativeEngineID OCTET STRING,
/// msgAuthoritativeEngineBoots INTEGER (0..2147483647), msgAuthoritativeEngineTime INTEGER
/// (0..2147483647), msgUserName OCTET STRING (SIZE(0..32)), msgAuthenticationParameters OCTET
/// STRING, msgPrivacyParameters OCTET STRING }` of RFC 3414.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct UsmSecurityParameters<'a> {
    pub msg_authoritative_engine_id: OctetStringRef<'a>,
    pub msg_authoritative_engine_boots: u32,
    pub msg_authoritative_engine_time: u32,
    pub msg_user_name: OctetStringRef<'a>,
    pub msg_authentication_parameters: OctetStringRef<'a>,
    pub msg_privacy_parameters: OctetStringRef<'a>,
}
