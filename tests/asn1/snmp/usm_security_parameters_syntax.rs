//! The ASN.1 module `USMSecurityParametersSyntax`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::OctetStringRef;
use quarn_derive::Sequence;

/// `UsmSecurityParameters`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct UsmSecurityParameters<'a> {
    /// `msgAuthoritativeEngineID`
    pub msg_authoritative_engine_id: OctetStringRef<'a>,
    /// `msgAuthoritativeEngineBoots` with the constraint `(0..2147483647)`
    pub msg_authoritative_engine_boots: u32,
    /// `msgAuthoritativeEngineTime` with the constraint `(0..2147483647)`
    pub msg_authoritative_engine_time: u32,
    /// `msgUserName` with the constraint `(SIZE (0..32))`
    pub msg_user_name: OctetStringRef<'a>,
    /// `msgAuthenticationParameters`
    pub msg_authentication_parameters: OctetStringRef<'a>,
    /// `msgPrivacyParameters`
    pub msg_privacy_parameters: OctetStringRef<'a>,
}
