//! The ASN.1 module `KerberosV5Spec2`, written by quarn-asn1.

#![allow(
    clippy::enum_variant_names,
    clippy::large_enum_variant,
    clippy::struct_excessive_bools,
    clippy::struct_field_names
)]

use quarn::asn1::{
    BitStringRef, GeneralStringRef, GeneralizedTime, IntRef, ObjectIdentifier, OctetStringRef,
};
use quarn_derive::Sequence;

/// `id-krb5`
pub const ID_KRB5: ObjectIdentifier = ObjectIdentifier::new("1.3.6.1.5.2");

/// `Int32` with the constraint `(-2147483648..2147483647)`
pub type Int32 = i32;

/// `UInt32` with the constraint `(0..4294967295)`
pub type UInt32 = u32;

/// `Microseconds` with the constraint `(0..999999)`
pub type Microseconds = u32;

/// `KerberosString` with the constraint `(IA5String)`
pub type KerberosString<'a> = GeneralStringRef<'a>;

/// `Realm`
pub type Realm<'a> = KerberosString<'a>;

/// `PrincipalName`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PrincipalName<'a> {
    /// `name-type`
    #[asn1(context_specific = "0")]
    pub name_type: Int32,
    /// `name-string`
    #[asn1(context_specific = "1")]
    pub name_string: Vec<KerberosString<'a>>,
}

/// `KerberosTime`
pub type KerberosTime = GeneralizedTime;

/// `HostAddress`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct HostAddress<'a> {
    /// `addr-type`
    #[asn1(context_specific = "0")]
    pub addr_type: Int32,
    /// `address`
    #[asn1(context_specific = "1")]
    pub address: OctetStringRef<'a>,
}

/// `HostAddresses`
pub type HostAddresses<'a> = Vec<HostAddress<'a>>;

/// `AuthorizationData`
pub type AuthorizationData<'a> = Vec<AuthorizationDataItem<'a>>;

/// The element type of [`AuthorizationData`].
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AuthorizationDataItem<'a> {
    /// `ad-type`
    #[asn1(context_specific = "0")]
    pub ad_type: Int32,
    /// `ad-data`
    #[asn1(context_specific = "1")]
    pub ad_data: OctetStringRef<'a>,
}

/// `PA-DATA`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PaData<'a> {
    /// `padata-type`
    #[asn1(context_specific = "1")]
    pub padata_type: Int32,
    /// `padata-value`
    #[asn1(context_specific = "2")]
    pub padata_value: OctetStringRef<'a>,
}

/// `KerberosFlags` with the constraint `(SIZE (32..MAX))`
pub type KerberosFlags<'a> = BitStringRef<'a>;

/// `EncryptedData`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncryptedData<'a> {
    /// `etype`
    #[asn1(context_specific = "0")]
    pub etype: Int32,
    /// `kvno`
    #[asn1(context_specific = "1", optional = "true")]
    pub kvno: Option<UInt32>,
    /// `cipher`
    #[asn1(context_specific = "2")]
    pub cipher: OctetStringRef<'a>,
}

/// `EncryptionKey`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncryptionKey<'a> {
    /// `keytype`
    #[asn1(context_specific = "0")]
    pub keytype: Int32,
    /// `keyvalue`
    #[asn1(context_specific = "1")]
    pub keyvalue: OctetStringRef<'a>,
}

/// `Checksum`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct Checksum<'a> {
    /// `cksumtype`
    #[asn1(context_specific = "0")]
    pub cksumtype: Int32,
    /// `checksum`
    #[asn1(context_specific = "1")]
    pub checksum: OctetStringRef<'a>,
}

/// `Ticket`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "1")]
pub struct Ticket<'a> {
    /// `tkt-vno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub tkt_vno: u8,
    /// `realm`
    #[asn1(context_specific = "1")]
    pub realm: Realm<'a>,
    /// `sname`
    #[asn1(context_specific = "2")]
    pub sname: PrincipalName<'a>,
    /// `enc-part`
    #[asn1(context_specific = "3")]
    pub enc_part: EncryptedData<'a>,
}

/// `EncTicketPart`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "3")]
pub struct EncTicketPart<'a> {
    /// `flags`
    #[asn1(context_specific = "0")]
    pub flags: TicketFlags<'a>,
    /// `key`
    #[asn1(context_specific = "1")]
    pub key: EncryptionKey<'a>,
    /// `crealm`
    #[asn1(context_specific = "2")]
    pub crealm: Realm<'a>,
    /// `cname`
    #[asn1(context_specific = "3")]
    pub cname: PrincipalName<'a>,
    /// `transited`
    #[asn1(context_specific = "4")]
    pub transited: TransitedEncoding<'a>,
    /// `authtime`
    #[asn1(context_specific = "5")]
    pub authtime: KerberosTime,
    /// `starttime`
    #[asn1(context_specific = "6", optional = "true")]
    pub starttime: Option<KerberosTime>,
    /// `endtime`
    #[asn1(context_specific = "7")]
    pub endtime: KerberosTime,
    /// `renew-till`
    #[asn1(context_specific = "8", optional = "true")]
    pub renew_till: Option<KerberosTime>,
    /// `caddr`
    #[asn1(context_specific = "9", optional = "true")]
    pub caddr: Option<HostAddresses<'a>>,
    /// `authorization-data`
    #[asn1(context_specific = "10", optional = "true")]
    pub authorization_data: Option<AuthorizationData<'a>>,
}

/// `TransitedEncoding`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TransitedEncoding<'a> {
    /// `tr-type`
    #[asn1(context_specific = "0")]
    pub tr_type: Int32,
    /// `contents`
    #[asn1(context_specific = "1")]
    pub contents: OctetStringRef<'a>,
}

/// `TicketFlags`
pub type TicketFlags<'a> = KerberosFlags<'a>;

/// `AS-REQ`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "10")]
pub struct AsReq<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "1")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(10 | 12)`
    #[asn1(context_specific = "2")]
    pub msg_type: IntRef<'a>,
    /// `padata`
    #[asn1(context_specific = "3", optional = "true")]
    pub padata: Option<Vec<PaData<'a>>>,
    /// `req-body`
    #[asn1(context_specific = "4")]
    pub req_body: KdcReqBody<'a>,
}

/// `TGS-REQ`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "12")]
pub struct TgsReq<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "1")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(10 | 12)`
    #[asn1(context_specific = "2")]
    pub msg_type: IntRef<'a>,
    /// `padata`
    #[asn1(context_specific = "3", optional = "true")]
    pub padata: Option<Vec<PaData<'a>>>,
    /// `req-body`
    #[asn1(context_specific = "4")]
    pub req_body: KdcReqBody<'a>,
}

/// `KDC-REQ`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KdcReq<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "1")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(10 | 12)`
    #[asn1(context_specific = "2")]
    pub msg_type: IntRef<'a>,
    /// `padata`
    #[asn1(context_specific = "3", optional = "true")]
    pub padata: Option<Vec<PaData<'a>>>,
    /// `req-body`
    #[asn1(context_specific = "4")]
    pub req_body: KdcReqBody<'a>,
}

/// `KDC-REQ-BODY`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KdcReqBody<'a> {
    /// `kdc-options`
    #[asn1(context_specific = "0")]
    pub kdc_options: KdcOptions<'a>,
    /// `cname`
    #[asn1(context_specific = "1", optional = "true")]
    pub cname: Option<PrincipalName<'a>>,
    /// `realm`
    #[asn1(context_specific = "2")]
    pub realm: Realm<'a>,
    /// `sname`
    #[asn1(context_specific = "3", optional = "true")]
    pub sname: Option<PrincipalName<'a>>,
    /// `from`
    #[asn1(context_specific = "4", optional = "true")]
    pub from: Option<KerberosTime>,
    /// `till`
    #[asn1(context_specific = "5")]
    pub till: KerberosTime,
    /// `rtime`
    #[asn1(context_specific = "6", optional = "true")]
    pub rtime: Option<KerberosTime>,
    /// `nonce`
    #[asn1(context_specific = "7")]
    pub nonce: UInt32,
    /// `etype`
    #[asn1(context_specific = "8")]
    pub etype: Vec<Int32>,
    /// `addresses`
    #[asn1(context_specific = "9", optional = "true")]
    pub addresses: Option<HostAddresses<'a>>,
    /// `enc-authorization-data`
    #[asn1(context_specific = "10", optional = "true")]
    pub enc_authorization_data: Option<EncryptedData<'a>>,
    /// `additional-tickets`
    #[asn1(context_specific = "11", optional = "true")]
    pub additional_tickets: Option<Vec<Ticket<'a>>>,
}

/// `KDCOptions`
pub type KdcOptions<'a> = KerberosFlags<'a>;

/// `AS-REP`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "11")]
pub struct AsRep<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(11 | 13)`
    #[asn1(context_specific = "1")]
    pub msg_type: IntRef<'a>,
    /// `padata`
    #[asn1(context_specific = "2", optional = "true")]
    pub padata: Option<Vec<PaData<'a>>>,
    /// `crealm`
    #[asn1(context_specific = "3")]
    pub crealm: Realm<'a>,
    /// `cname`
    #[asn1(context_specific = "4")]
    pub cname: PrincipalName<'a>,
    /// `ticket`
    #[asn1(context_specific = "5")]
    pub ticket: Ticket<'a>,
    /// `enc-part`
    #[asn1(context_specific = "6")]
    pub enc_part: EncryptedData<'a>,
}

/// `TGS-REP`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "13")]
pub struct TgsRep<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(11 | 13)`
    #[asn1(context_specific = "1")]
    pub msg_type: IntRef<'a>,
    /// `padata`
    #[asn1(context_specific = "2", optional = "true")]
    pub padata: Option<Vec<PaData<'a>>>,
    /// `crealm`
    #[asn1(context_specific = "3")]
    pub crealm: Realm<'a>,
    /// `cname`
    #[asn1(context_specific = "4")]
    pub cname: PrincipalName<'a>,
    /// `ticket`
    #[asn1(context_specific = "5")]
    pub ticket: Ticket<'a>,
    /// `enc-part`
    #[asn1(context_specific = "6")]
    pub enc_part: EncryptedData<'a>,
}

/// `KDC-REP`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KdcRep<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(11 | 13)`
    #[asn1(context_specific = "1")]
    pub msg_type: IntRef<'a>,
    /// `padata`
    #[asn1(context_specific = "2", optional = "true")]
    pub padata: Option<Vec<PaData<'a>>>,
    /// `crealm`
    #[asn1(context_specific = "3")]
    pub crealm: Realm<'a>,
    /// `cname`
    #[asn1(context_specific = "4")]
    pub cname: PrincipalName<'a>,
    /// `ticket`
    #[asn1(context_specific = "5")]
    pub ticket: Ticket<'a>,
    /// `enc-part`
    #[asn1(context_specific = "6")]
    pub enc_part: EncryptedData<'a>,
}

/// `EncASRepPart`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "25")]
pub struct EncAsRepPart<'a> {
    /// `key`
    #[asn1(context_specific = "0")]
    pub key: EncryptionKey<'a>,
    /// `last-req`
    #[asn1(context_specific = "1")]
    pub last_req: LastReq,
    /// `nonce`
    #[asn1(context_specific = "2")]
    pub nonce: UInt32,
    /// `key-expiration`
    #[asn1(context_specific = "3", optional = "true")]
    pub key_expiration: Option<KerberosTime>,
    /// `flags`
    #[asn1(context_specific = "4")]
    pub flags: TicketFlags<'a>,
    /// `authtime`
    #[asn1(context_specific = "5")]
    pub authtime: KerberosTime,
    /// `starttime`
    #[asn1(context_specific = "6", optional = "true")]
    pub starttime: Option<KerberosTime>,
    /// `endtime`
    #[asn1(context_specific = "7")]
    pub endtime: KerberosTime,
    /// `renew-till`
    #[asn1(context_specific = "8", optional = "true")]
    pub renew_till: Option<KerberosTime>,
    /// `srealm`
    #[asn1(context_specific = "9")]
    pub srealm: Realm<'a>,
    /// `sname`
    #[asn1(context_specific = "10")]
    pub sname: PrincipalName<'a>,
    /// `caddr`
    #[asn1(context_specific = "11", optional = "true")]
    pub caddr: Option<HostAddresses<'a>>,
}

/// `EncTGSRepPart`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "26")]
pub struct EncTgsRepPart<'a> {
    /// `key`
    #[asn1(context_specific = "0")]
    pub key: EncryptionKey<'a>,
    /// `last-req`
    #[asn1(context_specific = "1")]
    pub last_req: LastReq,
    /// `nonce`
    #[asn1(context_specific = "2")]
    pub nonce: UInt32,
    /// `key-expiration`
    #[asn1(context_specific = "3", optional = "true")]
    pub key_expiration: Option<KerberosTime>,
    /// `flags`
    #[asn1(context_specific = "4")]
    pub flags: TicketFlags<'a>,
    /// `authtime`
    #[asn1(context_specific = "5")]
    pub authtime: KerberosTime,
    /// `starttime`
    #[asn1(context_specific = "6", optional = "true")]
    pub starttime: Option<KerberosTime>,
    /// `endtime`
    #[asn1(context_specific = "7")]
    pub endtime: KerberosTime,
    /// `renew-till`
    #[asn1(context_specific = "8", optional = "true")]
    pub renew_till: Option<KerberosTime>,
    /// `srealm`
    #[asn1(context_specific = "9")]
    pub srealm: Realm<'a>,
    /// `sname`
    #[asn1(context_specific = "10")]
    pub sname: PrincipalName<'a>,
    /// `caddr`
    #[asn1(context_specific = "11", optional = "true")]
    pub caddr: Option<HostAddresses<'a>>,
}

/// `EncKDCRepPart`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EncKdcRepPart<'a> {
    /// `key`
    #[asn1(context_specific = "0")]
    pub key: EncryptionKey<'a>,
    /// `last-req`
    #[asn1(context_specific = "1")]
    pub last_req: LastReq,
    /// `nonce`
    #[asn1(context_specific = "2")]
    pub nonce: UInt32,
    /// `key-expiration`
    #[asn1(context_specific = "3", optional = "true")]
    pub key_expiration: Option<KerberosTime>,
    /// `flags`
    #[asn1(context_specific = "4")]
    pub flags: TicketFlags<'a>,
    /// `authtime`
    #[asn1(context_specific = "5")]
    pub authtime: KerberosTime,
    /// `starttime`
    #[asn1(context_specific = "6", optional = "true")]
    pub starttime: Option<KerberosTime>,
    /// `endtime`
    #[asn1(context_specific = "7")]
    pub endtime: KerberosTime,
    /// `renew-till`
    #[asn1(context_specific = "8", optional = "true")]
    pub renew_till: Option<KerberosTime>,
    /// `srealm`
    #[asn1(context_specific = "9")]
    pub srealm: Realm<'a>,
    /// `sname`
    #[asn1(context_specific = "10")]
    pub sname: PrincipalName<'a>,
    /// `caddr`
    #[asn1(context_specific = "11", optional = "true")]
    pub caddr: Option<HostAddresses<'a>>,
}

/// `LastReq`
pub type LastReq = Vec<LastReqItem>;

/// The element type of [`LastReq`].
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct LastReqItem {
    /// `lr-type`
    #[asn1(context_specific = "0")]
    pub lr_type: Int32,
    /// `lr-value`
    #[asn1(context_specific = "1")]
    pub lr_value: KerberosTime,
}

/// `AP-REQ`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "14")]
pub struct ApReq<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(14)`
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    /// `ap-options`
    #[asn1(context_specific = "2")]
    pub ap_options: ApOptions<'a>,
    /// `ticket`
    #[asn1(context_specific = "3")]
    pub ticket: Ticket<'a>,
    /// `authenticator`
    #[asn1(context_specific = "4")]
    pub authenticator: EncryptedData<'a>,
}

/// `APOptions`
pub type ApOptions<'a> = KerberosFlags<'a>;

/// `Authenticator`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "2")]
pub struct Authenticator<'a> {
    /// `authenticator-vno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub authenticator_vno: u8,
    /// `crealm`
    #[asn1(context_specific = "1")]
    pub crealm: Realm<'a>,
    /// `cname`
    #[asn1(context_specific = "2")]
    pub cname: PrincipalName<'a>,
    /// `cksum`
    #[asn1(context_specific = "3", optional = "true")]
    pub cksum: Option<Checksum<'a>>,
    /// `cusec`
    #[asn1(context_specific = "4")]
    pub cusec: Microseconds,
    /// `ctime`
    #[asn1(context_specific = "5")]
    pub ctime: KerberosTime,
    /// `subkey`
    #[asn1(context_specific = "6", optional = "true")]
    pub subkey: Option<EncryptionKey<'a>>,
    /// `seq-number`
    #[asn1(context_specific = "7", optional = "true")]
    pub seq_number: Option<UInt32>,
    /// `authorization-data`
    #[asn1(context_specific = "8", optional = "true")]
    pub authorization_data: Option<AuthorizationData<'a>>,
}

/// `AP-REP`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "15")]
pub struct ApRep<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(15)`
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    /// `enc-part`
    #[asn1(context_specific = "2")]
    pub enc_part: EncryptedData<'a>,
}

/// `EncAPRepPart`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "27")]
pub struct EncApRepPart<'a> {
    /// `ctime`
    #[asn1(context_specific = "0")]
    pub ctime: KerberosTime,
    /// `cusec`
    #[asn1(context_specific = "1")]
    pub cusec: Microseconds,
    /// `subkey`
    #[asn1(context_specific = "2", optional = "true")]
    pub subkey: Option<EncryptionKey<'a>>,
    /// `seq-number`
    #[asn1(context_specific = "3", optional = "true")]
    pub seq_number: Option<UInt32>,
}

/// `KRB-SAFE`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "20")]
pub struct KrbSafe<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(20)`
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    /// `safe-body`
    #[asn1(context_specific = "2")]
    pub safe_body: KrbSafeBody<'a>,
    /// `cksum`
    #[asn1(context_specific = "3")]
    pub cksum: Checksum<'a>,
}

/// `KRB-SAFE-BODY`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KrbSafeBody<'a> {
    /// `user-data`
    #[asn1(context_specific = "0")]
    pub user_data: OctetStringRef<'a>,
    /// `timestamp`
    #[asn1(context_specific = "1", optional = "true")]
    pub timestamp: Option<KerberosTime>,
    /// `usec`
    #[asn1(context_specific = "2", optional = "true")]
    pub usec: Option<Microseconds>,
    /// `seq-number`
    #[asn1(context_specific = "3", optional = "true")]
    pub seq_number: Option<UInt32>,
    /// `s-address`
    #[asn1(context_specific = "4")]
    pub s_address: HostAddress<'a>,
    /// `r-address`
    #[asn1(context_specific = "5", optional = "true")]
    pub r_address: Option<HostAddress<'a>>,
}

/// `KRB-PRIV`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "21")]
pub struct KrbPriv<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(21)`
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    /// `enc-part`
    #[asn1(context_specific = "3")]
    pub enc_part: EncryptedData<'a>,
}

/// `EncKrbPrivPart`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "28")]
pub struct EncKrbPrivPart<'a> {
    /// `user-data`
    #[asn1(context_specific = "0")]
    pub user_data: OctetStringRef<'a>,
    /// `timestamp`
    #[asn1(context_specific = "1", optional = "true")]
    pub timestamp: Option<KerberosTime>,
    /// `usec`
    #[asn1(context_specific = "2", optional = "true")]
    pub usec: Option<Microseconds>,
    /// `seq-number`
    #[asn1(context_specific = "3", optional = "true")]
    pub seq_number: Option<UInt32>,
    /// `s-address`
    #[asn1(context_specific = "4")]
    pub s_address: HostAddress<'a>,
    /// `r-address`
    #[asn1(context_specific = "5", optional = "true")]
    pub r_address: Option<HostAddress<'a>>,
}

/// `KRB-CRED`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "22")]
pub struct KrbCred<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(22)`
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    /// `tickets`
    #[asn1(context_specific = "2")]
    pub tickets: Vec<Ticket<'a>>,
    /// `enc-part`
    #[asn1(context_specific = "3")]
    pub enc_part: EncryptedData<'a>,
}

/// `EncKrbCredPart`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "29")]
pub struct EncKrbCredPart<'a> {
    /// `ticket-info`
    #[asn1(context_specific = "0")]
    pub ticket_info: Vec<KrbCredInfo<'a>>,
    /// `nonce`
    #[asn1(context_specific = "1", optional = "true")]
    pub nonce: Option<UInt32>,
    /// `timestamp`
    #[asn1(context_specific = "2", optional = "true")]
    pub timestamp: Option<KerberosTime>,
    /// `usec`
    #[asn1(context_specific = "3", optional = "true")]
    pub usec: Option<Microseconds>,
    /// `s-address`
    #[asn1(context_specific = "4", optional = "true")]
    pub s_address: Option<HostAddress<'a>>,
    /// `r-address`
    #[asn1(context_specific = "5", optional = "true")]
    pub r_address: Option<HostAddress<'a>>,
}

/// `KrbCredInfo`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct KrbCredInfo<'a> {
    /// `key`
    #[asn1(context_specific = "0")]
    pub key: EncryptionKey<'a>,
    /// `prealm`
    #[asn1(context_specific = "1", optional = "true")]
    pub prealm: Option<Realm<'a>>,
    /// `pname`
    #[asn1(context_specific = "2", optional = "true")]
    pub pname: Option<PrincipalName<'a>>,
    /// `flags`
    #[asn1(context_specific = "3", optional = "true")]
    pub flags: Option<TicketFlags<'a>>,
    /// `authtime`
    #[asn1(context_specific = "4", optional = "true")]
    pub authtime: Option<KerberosTime>,
    /// `starttime`
    #[asn1(context_specific = "5", optional = "true")]
    pub starttime: Option<KerberosTime>,
    /// `endtime`
    #[asn1(context_specific = "6", optional = "true")]
    pub endtime: Option<KerberosTime>,
    /// `renew-till`
    #[asn1(context_specific = "7", optional = "true")]
    pub renew_till: Option<KerberosTime>,
    /// `srealm`
    #[asn1(context_specific = "8", optional = "true")]
    pub srealm: Option<Realm<'a>>,
    /// `sname`
    #[asn1(context_specific = "9", optional = "true")]
    pub sname: Option<PrincipalName<'a>>,
    /// `caddr`
    #[asn1(context_specific = "10", optional = "true")]
    pub caddr: Option<HostAddresses<'a>>,
}

/// `KRB-ERROR`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
#[asn1(application = "30")]
pub struct KrbError<'a> {
    /// `pvno` with the constraint `(5)`
    #[asn1(context_specific = "0")]
    pub pvno: u8,
    /// `msg-type` with the constraint `(30)`
    #[asn1(context_specific = "1")]
    pub msg_type: u8,
    /// `ctime`
    #[asn1(context_specific = "2", optional = "true")]
    pub ctime: Option<KerberosTime>,
    /// `cusec`
    #[asn1(context_specific = "3", optional = "true")]
    pub cusec: Option<Microseconds>,
    /// `stime`
    #[asn1(context_specific = "4")]
    pub stime: KerberosTime,
    /// `susec`
    #[asn1(context_specific = "5")]
    pub susec: Microseconds,
    /// `error-code`
    #[asn1(context_specific = "6")]
    pub error_code: Int32,
    /// `crealm`
    #[asn1(context_specific = "7", optional = "true")]
    pub crealm: Option<Realm<'a>>,
    /// `cname`
    #[asn1(context_specific = "8", optional = "true")]
    pub cname: Option<PrincipalName<'a>>,
    /// `realm`
    #[asn1(context_specific = "9")]
    pub realm: Realm<'a>,
    /// `sname`
    #[asn1(context_specific = "10")]
    pub sname: PrincipalName<'a>,
    /// `e-text`
    #[asn1(context_specific = "11", optional = "true")]
    pub e_text: Option<KerberosString<'a>>,
    /// `e-data`
    #[asn1(context_specific = "12", optional = "true")]
    pub e_data: Option<OctetStringRef<'a>>,
}

/// `METHOD-DATA`
pub type MethodData<'a> = Vec<PaData<'a>>;

/// `TYPED-DATA` with the constraint `SIZE (1..MAX)`
pub type TypedData<'a> = Vec<TypedDataItem<'a>>;

/// The element type of [`TypedData`].
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct TypedDataItem<'a> {
    /// `data-type`
    #[asn1(context_specific = "0")]
    pub data_type: Int32,
    /// `data-value`
    #[asn1(context_specific = "1", optional = "true")]
    pub data_value: Option<OctetStringRef<'a>>,
}

/// `PA-ENC-TIMESTAMP`
pub type PaEncTimestamp<'a> = EncryptedData<'a>;

/// `PA-ENC-TS-ENC`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct PaEncTsEnc {
    /// `patimestamp`
    #[asn1(context_specific = "0")]
    pub patimestamp: KerberosTime,
    /// `pausec`
    #[asn1(context_specific = "1", optional = "true")]
    pub pausec: Option<Microseconds>,
}

/// `ETYPE-INFO-ENTRY`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EtypeInfoEntry<'a> {
    /// `etype`
    #[asn1(context_specific = "0")]
    pub etype: Int32,
    /// `salt`
    #[asn1(context_specific = "1", optional = "true")]
    pub salt: Option<OctetStringRef<'a>>,
}

/// `ETYPE-INFO`
pub type EtypeInfo<'a> = Vec<EtypeInfoEntry<'a>>;

/// `ETYPE-INFO2-ENTRY`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct EtypeInfo2Entry<'a> {
    /// `etype`
    #[asn1(context_specific = "0")]
    pub etype: Int32,
    /// `salt`
    #[asn1(context_specific = "1", optional = "true")]
    pub salt: Option<KerberosString<'a>>,
    /// `s2kparams`
    #[asn1(context_specific = "2", optional = "true")]
    pub s2kparams: Option<OctetStringRef<'a>>,
}

/// `ETYPE-INFO2` with the constraint `SIZE (1..MAX)`
pub type EtypeInfo2<'a> = Vec<EtypeInfo2Entry<'a>>;

/// `AD-IF-RELEVANT`
pub type AdIfRelevant<'a> = AuthorizationData<'a>;

/// `AD-KDCIssued`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AdKdcIssued<'a> {
    /// `ad-checksum`
    #[asn1(context_specific = "0")]
    pub ad_checksum: Checksum<'a>,
    /// `i-realm`
    #[asn1(context_specific = "1", optional = "true")]
    pub i_realm: Option<Realm<'a>>,
    /// `i-sname`
    #[asn1(context_specific = "2", optional = "true")]
    pub i_sname: Option<PrincipalName<'a>>,
    /// `elements`
    #[asn1(context_specific = "3")]
    pub elements: AuthorizationData<'a>,
}

/// `AD-AND-OR`
#[derive(Sequence, Clone, Debug, PartialEq, Eq)]
pub struct AdAndOr<'a> {
    /// `condition-count`
    #[asn1(context_specific = "0")]
    pub condition_count: Int32,
    /// `elements`
    #[asn1(context_specific = "1")]
    pub elements: AuthorizationData<'a>,
}

/// `AD-MANDATORY-FOR-KDC`
pub type AdMandatoryForKdc<'a> = AuthorizationData<'a>;
