//! The ASN.1 module `RFC1157-SNMP`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use super::rfc1155_smi::{NetworkAddress, ObjectName, ObjectSyntax, TimeTicks};
use quarn::asn1::{Any, IntRef, ObjectIdentifier, OctetStringRef};
use quarn_derive::{Choice, Enumerated, Sequence};

/// `Message`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Message<'a> {
    /// `version`
    pub version: MessageVersion,
    /// `community`
    pub community: OctetStringRef<'a>,
    /// `data`
    pub data: Any<'a>,
}

/// The type in the component `version` of [`Message`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum MessageVersion {
    /// `version-1`
    Version1 = 0,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `PDUs`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum Pdus<'a> {
    /// `get-request`
    GetRequest(GetRequestPdu<'a>),
    /// `get-next-request`
    GetNextRequest(GetNextRequestPdu<'a>),
    /// `get-response`
    GetResponse(GetResponsePdu<'a>),
    /// `set-request`
    SetRequest(SetRequestPdu<'a>),
    /// `trap`
    Trap(TrapPdu<'a>),
}

/// `GetRequest-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "0", tag_mode = "IMPLICIT")]
pub struct GetRequestPdu<'a> {
    /// `request-id`
    pub request_id: IntRef<'a>,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index`
    pub error_index: IntRef<'a>,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `GetNextRequest-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "1", tag_mode = "IMPLICIT")]
pub struct GetNextRequestPdu<'a> {
    /// `request-id`
    pub request_id: IntRef<'a>,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index`
    pub error_index: IntRef<'a>,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `GetResponse-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "2", tag_mode = "IMPLICIT")]
pub struct GetResponsePdu<'a> {
    /// `request-id`
    pub request_id: IntRef<'a>,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index`
    pub error_index: IntRef<'a>,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `SetRequest-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "3", tag_mode = "IMPLICIT")]
pub struct SetRequestPdu<'a> {
    /// `request-id`
    pub request_id: IntRef<'a>,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index`
    pub error_index: IntRef<'a>,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// `PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Pdu<'a> {
    /// `request-id`
    pub request_id: IntRef<'a>,
    /// `error-status`
    pub error_status: PduErrorStatus,
    /// `error-index`
    pub error_index: IntRef<'a>,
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
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `Trap-PDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(context_specific = "4", tag_mode = "IMPLICIT")]
pub struct TrapPdu<'a> {
    /// `enterprise`
    pub enterprise: ObjectIdentifier,
    /// `agent-addr`
    pub agent_addr: NetworkAddress<'a>,
    /// `generic-trap`
    pub generic_trap: TrapPduGenericTrap,
    /// `specific-trap`
    pub specific_trap: IntRef<'a>,
    /// `time-stamp`
    #[asn1(application = "3")]
    pub time_stamp: TimeTicks,
    /// `variable-bindings`
    pub variable_bindings: VarBindList<'a>,
}

/// The type in the component `generic-trap` of [`TrapPdu`].
#[derive(Enumerated, Clone, Copy, Debug, PartialEq, Eq)]
#[asn1(type = "INTEGER")]
#[repr(u32)]
pub enum TrapPduGenericTrap {
    /// `coldStart`
    ColdStart = 0,
    /// `warmStart`
    WarmStart = 1,
    /// `linkDown`
    LinkDown = 2,
    /// `linkUp`
    LinkUp = 3,
    /// `authenticationFailure`
    AuthenticationFailure = 4,
    /// `egpNeighborLoss`
    EgpNeighborLoss = 5,
    /// `enterpriseSpecific`
    EnterpriseSpecific = 6,
    /// A number that the module does not list.
    #[asn1(other = "true")]
    Other(u32),
}

/// `VarBind`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct VarBind<'a> {
    /// `name`
    pub name: ObjectName,
    /// `value`
    pub value: ObjectSyntax<'a>,
}

/// `VarBindList`
pub type VarBindList<'a> = Vec<VarBind<'a>>;
