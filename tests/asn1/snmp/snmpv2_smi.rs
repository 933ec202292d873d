//! The ASN.1 module `SNMPv2-SMI`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{ObjectIdentifier, OctetStringRef};
use quarn_derive::Choice;

/// `org`
pub const ORG: ObjectIdentifier = ObjectIdentifier::new("1.3");

/// `dod`
pub const DOD: ObjectIdentifier = ObjectIdentifier::new("1.3.6");

/// `internet`
pub const INTERNET: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1");

/// `directory`
pub const DIRECTORY: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.1");

/// `mgmt`
pub const MGMT: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.2");

/// `mib-2`
pub const MIB_2: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.2.1");

/// `transmission`
pub const TRANSMISSION: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.2.1.10");

/// `experimental`
pub const EXPERIMENTAL: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.3");

/// `private`
pub const PRIVATE: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.4");

/// `enterprises`
pub const ENTERPRISES: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.4.1");

/// `security`
pub const SECURITY: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5");

/// `snmpV2`
pub const SNMP_V2: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.6");

/// `snmpDomains`
pub const SNMP_DOMAINS: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.6.1");

/// `snmpProxys`
pub const SNMP_PROXYS: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.6.2");

/// `snmpModules`
pub const SNMP_MODULES: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.6.3");

/// `ObjectName`
pub type ObjectName = ObjectIdentifier;

/// `NotificationName`
pub type NotificationName = ObjectIdentifier;

/// `ObjectSyntax`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum ObjectSyntax<'a> {
    /// `simple`
    Simple(SimpleSyntax<'a>),
    /// `application-wide`
    ApplicationWide(ApplicationSyntax<'a>),
}

/// `SimpleSyntax`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
pub enum SimpleSyntax<'a> {
    /// `integer-value` with the constraint `(-2147483648..2147483647)`
    IntegerValue(i32),
    /// `string-value` with the constraint `(SIZE (0..65535))`
    StringValue(OctetStringRef<'a>),
    /// `objectID-value`
    ObjectIdValue(ObjectIdentifier),
}

/// `Integer32` with the constraint `(-2147483648..2147483647)`
pub type Integer32 = i32;

/// `ApplicationSyntax`
#[derive(Choice, Clone, Debug, PartialEq, Eq)]
#[asn1(tag_mode = "IMPLICIT")]
pub enum ApplicationSyntax<'a> {
    /// `ipAddress-value`
    #[asn1(application = "0")]
    IpAddressValue(IpAddress<'a>),
    /// `counter-value`
    #[asn1(application = "1")]
    CounterValue(Counter32),
    /// `timeticks-value`
    #[asn1(application = "3")]
    TimeticksValue(TimeTicks),
    /// `arbitrary-value`
    #[asn1(application = "4")]
    ArbitraryValue(Opaque<'a>),
    /// `big-counter-value`
    #[asn1(application = "6")]
    BigCounterValue(Counter64),
    /// `unsigned-integer-value`
    #[asn1(application = "2")]
    UnsignedIntegerValue(Unsigned32),
}

/// `IpAddress` with the constraint `(SIZE (4))`
///
/// Tagged `[APPLICATION 0] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type IpAddress<'a> = OctetStringRef<'a>;

/// `Counter32` with the constraint `(0..4294967295)`
///
/// Tagged `[APPLICATION 1] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type Counter32 = u32;

/// `Gauge32` with the constraint `(0..4294967295)`
///
/// Tagged `[APPLICATION 2] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type Gauge32 = u32;

/// `Unsigned32` with the constraint `(0..4294967295)`
///
/// Tagged `[APPLICATION 2] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type Unsigned32 = u32;

/// `TimeTicks` with the constraint `(0..4294967295)`
///
/// Tagged `[APPLICATION 3] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type TimeTicks = u32;

/// `Opaque`
///
/// Tagged `[APPLICATION 4] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type Opaque<'a> = OctetStringRef<'a>;

/// `Counter64` with the constraint `(0..18446744073709551615)`
///
/// Tagged `[APPLICATION 6] IMPLICIT`: the components of this type carry the tag, the type alone is read and written without it.
pub type Counter64 = u64;
