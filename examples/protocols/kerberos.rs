//! Kerberos V5 (RFC 4120 section 5): the request of the initial and the ticket-granting exchange,
//! and the ticket. The module is `DEFINITIONS EXPLICIT TAGS`, so every field tag wraps its value,
//! and the messages carry APPLICATION tags of their own.
#![allow(dead_code)]

use quarn::asn1::{BitStringRef, GeneralStringRef, GeneralizedTime, OctetStringRef};
use quarn_derive::Sequence;

/// `KerberosString ::= GeneralString (IA5String)`
pub type KerberosString<'a> = GeneralStringRef<'a>;

/// `Realm ::= KerberosString`
pub type Realm<'a> = KerberosString<'a>;

/// `KerberosTime ::= GeneralizedTime -- with no fractional seconds`
pub type KerberosTime = GeneralizedTime;

/// `PrincipalName ::= SEQUENCE { name-type [0] Int32, name-string [1] SEQUENCE OF KerberosString }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PrincipalName<'a> {
    #[asn1(context_specific = "0")]
    pub name_type: i32,
    #[asn1(context_specific = "1")]
    pub name_string: Vec<KerberosString<'a>>,
}

/// `EncryptedData ::= SEQUENCE { etype [0] Int32, kvno [1] UInt32 OPTIONAL, cipher [2] OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncryptedData<'a> {
    #[asn1(context_specific = "0")]
    pub etype: i32,
    #[asn1(context_specific = "1", optional = "true")]
    pub kvno: Option<u32>,
    #[asn1(context_specific = "2")]
    pub cipher: OctetStringRef<'a>,
}

/// `Ticket ::= [APPLICATION 1] SEQUENCE { tkt-vno [0] INTEGER (5), realm [1] Realm,
/// sname [2] PrincipalName, enc-part [3] EncryptedData }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "1")]
pub struct Ticket<'a> {
    #[asn1(context_specific = "0")]
    pub tkt_vno: u8,
    #[asn1(context_specific = "1")]
    pub realm: Realm<'a>,
    #[asn1(context_specific = "2")]
    pub sname: PrincipalName<'a>,
    #[asn1(context_specific = "3")]
    pub enc_part: EncryptedData<'a>,
}

/// `PA-DATA ::= SEQUENCE { padata-type [1] Int32, padata-value [2] OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PaData<'a> {
    #[asn1(context_specific = "1")]
    pub padata_type: i32,
    #[asn1(context_specific = "2")]
    pub padata_value: OctetStringRef<'a>,
}

/// `HostAddress ::= SEQUENCE { addr-type [0] Int32, address [1] OCTET STRING }`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct HostAddress<'a> {
    #[asn1(context_specific = "0")]
    pub addr_type: i32,
    #[asn1(context_specific = "1")]
    pub address: OctetStringRef<'a>,
}

/// `KDC-REQ-BODY`: what the client asks for.
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KdcReqBody<'a> {
    /// `KDCOptions ::= KerberosFlags`, a BIT STRING of at least 32 bits.
    #[asn1(context_specific = "0")]
    pub kdc_options: BitStringRef<'a>,
    #[asn1(context_specific = "1", optional = "true")]
    pub cname: Option<PrincipalName<'a>>,
    #[asn1(context_specific = "2")]
    pub realm: Realm<'a>,
    #[asn1(context_specific = "3", optional = "true")]
    pub sname: Option<PrincipalName<'a>>,
    #[asn1(context_specific = "4", optional = "true")]
    pub from: Option<KerberosTime>,
    #[asn1(context_specific = "5")]
    pub till: KerberosTime,
    #[asn1(context_specific = "6", optional = "true")]
    pub rtime: Option<KerberosTime>,
    #[asn1(context_specific = "7")]
    pub nonce: u32,
    /// The encryption types, in order of preference.
    #[asn1(context_specific = "8")]
    pub etype: Vec<i32>,
    #[asn1(context_specific = "9", optional = "true")]
    pub addresses: Option<Vec<HostAddress<'a>>>,
    #[asn1(context_specific = "10", optional = "true")]
    pub enc_authorization_data: Option<EncryptedData<'a>>,
    #[asn1(context_specific = "11", optional = "true")]
    pub additional_tickets: Option<Vec<Ticket<'a>>>,
}

/// `AS-REQ ::= [APPLICATION 10] KDC-REQ` and `TGS-REQ ::= [APPLICATION 12] KDC-REQ`: one
/// SEQUENCE of fields under two tags, so one macro writes both types.
macro_rules! kdc_req {
    ($(#[$doc:meta])* $name:ident, $tag:literal) => {
        $(#[$doc])*
        #[derive(Sequence, Clone, Debug, PartialEq, Eq)]
        #[asn1(application = $tag)]
        pub struct $name<'a> {
            /// Protocol version, 5.
            #[asn1(context_specific = "1")]
            pub pvno: u8,
            /// 10 for AS-REQ, 12 for TGS-REQ.
            #[asn1(context_specific = "2")]
            pub msg_type: u8,
            #[asn1(context_specific = "3", optional = "true")]
            pub padata: Option<Vec<PaData<'a>>>,
            #[asn1(context_specific = "4")]
            pub req_body: KdcReqBody<'a>,
        }
    };
}

kdc_req! {
    /// The request of the initial (authentication service) exchange.
    AsReq, "10"
}

kdc_req! {
    /// The request for a service ticket.
    TgsReq, "12"
}
