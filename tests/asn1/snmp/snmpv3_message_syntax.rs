//! The ASN.1 module `SNMPv3MessageSyntax`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{Any, OctetStringRef};
use quarn_derive::{Choice, Sequence};

/// `SNMPv3Message`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Snmpv3Message<'a> {
    /// `msgVersion` with the constraint `(0..2147483647)`
    pub msg_version: u32,
    /// `msgGlobalData`
    pub msg_global_data: HeaderData<'a>,
    /// `msgSecurityParameters`
    pub msg_security_parameters: OctetStringRef<'a>,
    /// `msgData`
    pub msg_data: ScopedPduData<'a>,
}

/// `HeaderData`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct HeaderData<'a> {
    /// `msgID` with the constraint `(0..2147483647)`
    pub msg_id: u32,
    /// `msgMaxSize` with the constraint `(484..2147483647)`
    pub msg_max_size: u32,
    /// `msgFlags` with the constraint `(SIZE (1))`
    pub msg_flags: OctetStringRef<'a>,
    /// `msgSecurityModel` with the constraint `(1..2147483647)`
    pub msg_security_model: u32,
}

/// `ScopedPduData`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum ScopedPduData<'a> {
    /// `plaintext`
    Plaintext(ScopedPdu<'a>),
    /// `encryptedPDU`
    EncryptedPdu(OctetStringRef<'a>),
}

/// `ScopedPDU`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct ScopedPdu<'a> {
    /// `contextEngineID`
    pub context_engine_id: OctetStringRef<'a>,
    /// `contextName`
    pub context_name: OctetStringRef<'a>,
    /// `data`
    pub data: Any<'a>,
}
