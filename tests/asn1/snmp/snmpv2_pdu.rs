//! The ASN.1 module `SNMPv2-PDU`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::snmpv2_smi::{ObjectName, ObjectSyntax};
use quarn::asn1::Null;
use quarn_derive::{Choice, Enumerated, Sequence};

/// `max-bindings`
pub const MAX_BINDINGS: i64 = 2_147_483_647;

/// `PDUs`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Pdus<'a> {
    /// `get-request`
    GetRequest(GetRequestPdu<'a>),
    /// `get-next-request`
    GetNextRequest(GetNextRequestPdu<'a>),
    /// `get-bulk-request`
    GetBulkRequest(GetBulkRequestPdu<'a>),
    /// `response`
    Response(ResponsePdu<'a>),
    /// `set-request`
    SetRequest(SetRequestPdu<'a>),
    /// `inform-request`
    InformRequest(InformRequestPdu<'a>),
    /// `snmpV2-trap`
    SnmpV2Trap(Snmpv2TrapPdu<'a>),
    /// `report`
    Report(ReportPdu<'a>),
}

/// `GetRequest-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
pub struct GetRequestPdu<'a> {
    /// `request-id` with the constraint `(-214783648..214783647)`
    pub request_id: i32,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index` with the constraint `(0..max-bindings)`
    pub error_index: u32,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `GetNextRequest-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
pub struct GetNextRequestPdu<'a> {
    /// `request-id` with the constraint `(-214783648..214783647)`
    pub request_id: i32,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index` with the constraint `(0..max-bindings)`
    pub error_index: u32,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `Response-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "2", tag_mode = "IMPLICIT")]
pub struct ResponsePdu<'a> {
    /// `request-id` with the constraint `(-214783648..214783647)`
    pub request_id: i32,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index` with the constraint `(0..max-bindings)`
    pub error_index: u32,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `SetRequest-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "3", tag_mode = "IMPLICIT")]
pub struct SetRequestPdu<'a> {
    /// `request-id` with the constraint `(-214783648..214783647)`
    pub request_id: i32,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index` with the constraint `(0..max-bindings)`
    pub error_index: u32,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `GetBulkRequest-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "5", tag_mode = "IMPLICIT")]
pub struct GetBulkRequestPdu<'a> {
    /// `request-id` with the constraint `(-214783648..214783647)`
    pub request_id: i32,
    /// `non-repeaters` with the constraint `(0..max-bindings)`
    pub non_repeaters: u32,
    /// `max-repetitions` with the constraint `(0..max-bindings)`
    pub max_repetitions: u32,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `InformRequest-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "6", tag_mode = "IMPLICIT")]
pub struct InformRequestPdu<'a> {
    /// `request-id` with the constraint `(-214783648..214783647)`
    pub request_id: i32,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index` with the constraint `(0..max-bindings)`
    pub error_index: u32,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `SNMPv2-Trap-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "7", tag_mode = "IMPLICIT")]
pub struct Snmpv2TrapPdu<'a> {
    /// `request-id` with the constraint `(-214783648..214783647)`
    pub request_id: i32,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index` with the constraint `(0..max-bindings)`
    pub error_index: u32,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `Report-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "8", tag_mode = "IMPLICIT")]
pub struct ReportPdu<'a> {
    /// `request-id` with the constraint `(-214783648..214783647)`
    pub request_id: i32,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index` with the constraint `(0..max-bindings)`
    pub error_index: u32,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Pdu<'a> {
    /// `request-id` with the constraint `(-214783648..214783647)`
    pub request_id: i32,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index` with the constraint `(0..max-bindings)`
    pub error_index: u32,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// The type in the component `error-status` of [`Pdu`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum PduErrorStatus {
    /// `noError`
    NoError = 0,
    /// `tooBig`
    TooBig = 1,
    /// `noSuchName`
    NoSuchName = 2,
    /// `badValue`
    BadValue = 3,
    /// `readOnly`
    ReadOnly = 4,
    /// `genErr`
    GenErr = 5,
    /// `noAccess`
    NoAccess = 6,
    /// `wrongType`
    WrongType = 7,
    /// `wrongLength`
    WrongLength = 8,
    /// `wrongEncoding`
    WrongEncoding = 9,
    /// `wrongValue`
    WrongValue = 10,
    /// `noCreation`
    NoCreation = 11,
    /// `inconsistentValue`
    InconsistentValue = 12,
    /// `resourceUnavailable`
    ResourceUnavailable = 13,
    /// `commitFailed`
    CommitFailed = 14,
    /// `undoFailed`
    UndoFailed = 15,
    /// `authorizationError`
    AuthorizationError = 16,
    /// `notWritable`
    NotWritable = 17,
    /// `inconsistentName`
    InconsistentName = 18,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `BulkPDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct BulkPdu<'a> {
    /// `request-id` with the constraint `(-214783648..214783647)`
    pub request_id: i32,
    /// `non-repeaters` with the constraint `(0..max-bindings)`
    pub non_repeaters: u32,
    /// `max-repetitions` with the constraint `(0..max-bindings)`
    pub max_repetitions: u32,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `VarBind`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct VarBind<'a> {
    /// `name`
    pub name: ObjectName,
    /// `choice`: unnamed in the module, named after its type
    pub choice: VarBindChoice<'a>,
}

/// The type in the component `choice` of [`VarBind`].
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum VarBindChoice<'a> {
    /// `value`
    Value(ObjectSyntax<'a>),
    /// `unSpecified`
    UnSpecified(Null),
    /// `noSuchObject`
    #[asn1(context_specific = "0")]
    NoSuchObject(Null),
    /// `noSuchInstance`
    #[asn1(context_specific = "1")]
    NoSuchInstance(Null),
    /// `endOfMibView`
    #[asn1(context_specific = "2")]
    EndOfMibView(Null),
}

/// `VarBindList` with the constraint `(SIZE (0..max-bindings))`
pub type VarBindList<'a> = Vec<VarBind<'a>>;
